#include "engine/controls/control_classes.h"

#include "engine/controls/button.h"
#include "engine/controls/combo_box.h"
#include "engine/controls/desktop.h"
#include "engine/controls/dialog.h"
#include "engine/controls/edit.h"
#include "engine/controls/list.h"
#include "engine/controls/menu.h"
#include "engine/controls/progress_bar.h"
#include "engine/controls/screen_fade_control.h"
#include "engine/controls/slider.h"
#include "engine/controls/static.h"
#include "engine/reflection/registration.h"
#include "engine/reflection/value_type.h"

namespace Engine::Controls
{
namespace
{

using Reflection::Class;

constexpr uint32_t kPassiveStyle = Style::Child | Style::Visible;
constexpr uint32_t kInputStyle = kPassiveStyle | Style::TabStop;

template <class Control, class Base = CBaseControl>
void RegisterControl(std::string_view name, uint32_t defaultStyle)
{
    Class<Control>(name)
        .template Attribute<CDefaultStyleAttribute>(defaultStyle)
        .template Base<Base>()
        .template Constructor<>();
}

} // namespace

void RegisterControls()
{
    Reflection::RegisterOnce([] {
        Reflection::RegisterReflection();
        Reflection::Enum<CControlsDrawing::CFrameControlDrawingFlags>(
            "Engine::Controls::CControlsDrawing::CFrameControlDrawingFlags")
            .Enumerator("Engine::Controls::CControlsDrawing::C_DFCS_CAPTIONCLOSE",
                        CControlsDrawing::C_DFCS_CAPTIONCLOSE);

        Class<CBaseControl>("Engine::Controls::CBaseControl").UnlistedBase<CReferenced>();
        RegisterControl<CDialog>("Engine::Controls::CDialog", 0);
        Class<CEditBase>("Engine::Controls::CEditBase").Base<CBaseControl>();
        RegisterControl<CEdit, CEditBase>("Engine::Controls::CEdit", kInputStyle);
        RegisterControl<CList>("Engine::Controls::CList", kInputStyle);
        RegisterControl<CComboBox>("Engine::Controls::CComboBox", kInputStyle);
        RegisterControl<CMenu>("Engine::Controls::CMenu", kInputStyle);
        RegisterControl<CStatic>("Engine::Controls::CStatic", kPassiveStyle);
        RegisterControl<CSlider>("Engine::Controls::CSlider", kInputStyle);
        RegisterControl<CProgressBar>("Engine::Controls::CProgressBar", kPassiveStyle);
        RegisterControl<CButton>("Engine::Controls::CButton", kInputStyle | ButtonStyle::FocusOnHover);
        RegisterControl<CScreenFadeControl>("Engine::Controls::CScreenFadeControl",
                                            Style::Visible | Style::ChildrenOutside);
        RegisterControl<CDesktop>("Engine::Controls::CDesktop", 0);
    });
}

} // namespace Engine::Controls
