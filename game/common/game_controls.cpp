#include "game/common/game_controls.h"

#include "engine/controls/control_classes.h"
#include "engine/reflection/registration.h"
#include "game/common/puzzle_animated_button.h"
#include "game/common/puzzle_static.h"
#include "game/common/quest_hint_dlg.h"
#include "game/common/stretching_statics.h"
#include "sdk/place/place_classes.h"

using namespace Engine::Controls;
using Engine::Reflection::Class;

namespace
{

template <class Control, class Base>
Class<Control> RegisterControl(std::string_view name)
{
    Class<Control> entry(name);
    entry.template Base<Base>().template Constructor<>();
    return entry;
}

} // namespace

void RegisterGameControls()
{
    Engine::Reflection::RegisterOnce([] {
        RegisterControls();
        PlaceSDK::RegisterPlaceClasses();

        RegisterControl<CPuzzleDlg, CDialog>("CPuzzleDlg");
        RegisterControl<CQuestHintDlg, CPuzzleDlg>("CQuestHintDlg");

        RegisterControl<CPuzzleStatic, CStatic>("CPuzzleStatic");
        RegisterControl<CPuzzleResizableStatic, CStatic>("CPuzzleResizableStatic");
        RegisterControl<CPuzzleBaloonStatic, CStatic>("CPuzzleBaloonStatic");
        RegisterControl<CPuzzleHOResultStatic, CPuzzleStatic>("CPuzzleHOResultStatic");
        RegisterControl<CQuestCrystalMenu, CPuzzleStatic>("CQuestCrystalMenu");

        RegisterControl<CPuzzleButton, CButton>("CPuzzleButton").Attribute<CDefaultStyleAttribute>(Style::Child);
        RegisterControl<CPuzzleHintButton, CPuzzleButton>("CPuzzleHintButton")
            .Attribute<CDefaultStyleAttribute>(Style::Child);
        RegisterControl<CPuzzleAnimatedButton, CPuzzleButton>("CPuzzleAnimatedButton");
        // Listed under the engine's button, so that it starts with that one's style.
        RegisterControl<CPuzzleResizableButton, CButton>("CPuzzleResizableButton").UnlistedBase<CPuzzleButton>();
    });
}
