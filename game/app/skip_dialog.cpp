#include "game/app/skip_dialog.h"

#include "engine/controls/controls_builder.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/exception.h"
#include "engine/graphics/font.h"
#include "engine/reflection/registration.h"
#include "game/common/game_controls.h"
#include "game/common/game_services.h"
#include "sdk/place/place_object_node.h"
#include "sdk/place/place_resource_holder.h"

using namespace Engine;
using Controls::CBaseControl;

namespace
{
constexpr float kRevealSeconds = 1.0f;
constexpr int32_t kIntroButtons[] = {CIntroMenuDlg::kNext, CIntroMenuDlg::kBack, CIntroMenuDlg::kSkip};
} // namespace

void CSkipDlg::HideFor(double seconds)
{
    m_wait = seconds;
    m_revealed = false;
    SetVisible(false);
}

void CSkipDlg::Advance(double time, double step)
{
    m_wait -= step;
    if (m_wait <= 0.0 && !std::exchange(m_revealed, true))
    {
        SetVisible(true);
        SetFadeTime(kRevealSeconds);
        // The buttons stand where they will stay and only grow opaque, so they are usable from their first frame: a
        // press on one that shows, however faint, is taken.
        SetTakesPressesWhileShowing(true);
        BeginShow();
    }
    OnUpdate(time, step);
}

void CSkipDlg::PinButton(int32_t id, CPoint topRight)
{
    CBaseControl& button = GetChildByID(id);
    const CPoint size = button.GetPlaceObject()->GetPixelRect().Size();
    button.SetRect(topRight.x - size.x, topRight.y, topRight.x, topRight.y + size.y);
}

CMatrix23 CSkipDlg::GetFadeTransform(bool) const
{
    return {};
}

bool CIntroMenuDlg::IsButtonHovered() const
{
    // Asked now, not kept from the frame's update, which runs before the controls take this tick's moves.
    return IsIntroButton(GetManager().GetHover());
}

bool CIntroMenuDlg::IsButtonHeld() const
{
    return IsIntroButton(GetManager().GetCapture());
}

bool CIntroMenuDlg::IsIntroButton(const CBaseControl* control) const
{
    return control && std::ranges::any_of(kIntroButtons, [&](int32_t id) { return FindChildByID(id) == control; });
}

void CIntroMenuDlg::DisableButtons()
{
    for (const int32_t id : kIntroButtons)
        if (CBaseControl* button = FindChildByID(id))
            button->SetStyleBits(Controls::Style::InputDisabled, true);
}

void RegisterSkipDialogs()
{
    Reflection::RegisterOnce([] {
        RegisterGameControls();
        Reflection::Class<CIntroMenuDlg>("CIntroMenuDlg").Base<CPuzzleDlg>().Constructor<>();
        Reflection::Class<CPartVideoMenuDlg>("CPartVideoMenuDlg").Base<CPuzzleDlg>().Constructor<>();
    });
}

template <class Dialog>
CRefPointer<Dialog> BuildSkipDialog(IGameServices& app, PlaceResourceHolder& places, std::string_view layer,
                                    Graphics::CFont& font)
{
    const auto root = app.GetControlsBuilder().CreateControl(app.GetControlsManager().GetDesktop(),
                                                             places.Load("place/game.place")->GetLayer(layer));
    Dialog* const dialog = dynamic_cast<Dialog*>(root.Get());
    if (!dialog)
    {
        root->Destroy();
        throw CException("The layer '%s' of 'place/game.place' holds a dialog of the wrong class", layer);
    }
    dialog->SetFont(&font);
    return dialog;
}

template CRefPointer<CIntroMenuDlg> BuildSkipDialog(IGameServices&, PlaceResourceHolder&, std::string_view,
                                                    Graphics::CFont&);
template CRefPointer<CPartVideoMenuDlg> BuildSkipDialog(IGameServices&, PlaceResourceHolder&, std::string_view,
                                                        Graphics::CFont&);
