#include "game/common/menu/menu_classes.h"

#include "engine/controls/control_classes.h"
#include "engine/reflection/registration.h"
#include "game/common/menu/menu_button_kinds.h"
#include "game/common/menu/menu_edit.h"
#include "game/common/menu/menu_extras_static.h"
#include "game/common/menu/menu_image.h"
#include "game/common/menu/menu_list.h"
#include "game/common/menu/menu_slider.h"
#include "game/common/menu/menu_static.h"
#include "game/common/menu/options_dialog.h"

using namespace Engine::Controls;
using Engine::Reflection::Class;

namespace
{

/// A control that joins the mix-in to an engine control.
template <class Control, class EngineControl>
void RegisterMixed(Class<Control>& entry)
{
    entry.template Base<EngineControl>().template UnlistedBase<CMenuControl>().template Constructor<>();
}

template <class Control, class EngineControl>
void RegisterMixed(std::string_view name)
{
    Class<Control> entry(name);
    RegisterMixed<Control, EngineControl>(entry);
}

template <class Control, class EngineControl>
void RegisterMixed(std::string_view name, uint32_t defaultStyle)
{
    Class<Control> entry(name);
    RegisterMixed<Control, EngineControl>(entry.template Attribute<CDefaultStyleAttribute>(defaultStyle));
}

template <class Control, class... Bases>
void RegisterDerived(std::string_view name)
{
    Class<Control> entry(name);
    (entry.template Base<Bases>(), ...);
    entry.template Constructor<>();
}

void RegisterButtons()
{
    RegisterMixed<CMenuButton, CButton>("CMenuButton");
    RegisterDerived<CMenuResizebleButton, CMenuButton>("CMenuResizebleButton");
    RegisterDerived<CMenuResizebleButton2, CMenuResizebleButton>("CMenuResizebleButton2");
    RegisterDerived<CMenuTextButton, CMenuButton>("CMenuTextButton");
    RegisterDerived<CMenuCheckButton, CMenuButton>("CMenuCheckButton");
    RegisterDerived<CMenuRadioButton, CMenuButton>("CMenuRadioButton");
    RegisterDerived<CMenuExtrasButton, CMenuButton>("CMenuExtrasButton");
    RegisterDerived<CMenuSocialButton, CMenuButton>("CMenuSocialButton");
}

void RegisterDialogs()
{
    RegisterMixed<CMenuDialog, CDialog>("CMenuDialog");
    RegisterDerived<CMainMenuDialog, CMenuDialog, CDialog>("CMainMenuDialog");
    RegisterDerived<CBackButtonDialog, CMenuDialog, CDialog>("CBackButtonDialog");
    RegisterDerived<CMenuResizebleDialog, CMenuDialog, CDialog>("CMenuResizebleDialog");
    RegisterDerived<CMenuHeightResizebleDialog, CMenuDialog>("CMenuHeightResizebleDialog");
    RegisterDerived<CMenuIntroDialog, CMenuHeightResizebleDialog>("CMenuIntroDialog");
    RegisterDerived<CMenuHintReminderDialog, CMenuHeightResizebleDialog>("CMenuHintReminderDialog");
    RegisterDerived<CQuestOptionsDlg, CMenuResizebleDialog, CDialog>("CQuestOptionsDlg");
}

void RegisterOtherControls()
{
    RegisterMixed<CMenuStatic, CStatic>("CMenuStatic");
    RegisterDerived<CMenuStaticCompleteText, CMenuStatic>("CMenuStaticCompleteText");
    RegisterDerived<CMenuStaticCompleteDescText, CMenuStatic>("CMenuStaticCompleteDescText");
    RegisterDerived<CMenuStaticWithZoom, CMenuStatic>("CMenuStaticWithZoom");
    RegisterDerived<CMenuStaticResizable, CMenuStatic>("CMenuStaticResizable");
    RegisterMixed<CMenuExtrasStatic, CStatic>("CMenuExtrasStatic");
    RegisterMixed<CMenuEdit, CEdit>("CMenuEdit");
    RegisterMixed<CMenuSlider, CSlider>("CMenuSlider");
    RegisterMixed<CMenuList, CList>("CMenuList");
    RegisterMixed<CPlayersList, CList>("CPlayersList", Style::Child);
    RegisterMixed<CMenuImage, CBaseControl>("CMenuImage", Style::Child | Style::Visible);
}

} // namespace

void RegisterMenuControls()
{
    Engine::Reflection::RegisterOnce([] {
        RegisterControls();
        RegisterButtons();
        RegisterDialogs();
        RegisterOtherControls();
    });
}
