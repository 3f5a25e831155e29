#pragma once

#include "game/common/puzzle_dlg.h"

class IGameServices;
class PlaceResourceHolder;

namespace Engine::Graphics
{
class CFont;
}

/// The buttons over the film and over a chapter's intro. They stay hidden for a while and then fade in, taking clicks
/// from the moment they begin to show.
class CSkipDlg : public CCommandDlg
{
public:
    void HideFor(double seconds);
    /// Counts the wait down and runs the dialog's own update.
    void Advance(double time, double step);
    /// Gives the button the size of its place object and this top right corner.
    void PinButton(int32_t id, Engine::CPoint topRight);
    /// Only the alpha changes. The dialog covers the screen and its buttons lie at the edges, so that a fade that grew
    /// or slid it about its middle would cut them off at the top while they appear.
    Engine::CMatrix23 GetFadeTransform(bool showing) const override;

private:
    double m_wait = 0.0;
    bool m_revealed = false;
};

class CPartVideoMenuDlg final : public CSkipDlg
{
public:
    static constexpr int32_t kSkip = 1001;
};

class CIntroMenuDlg final : public CSkipDlg
{
public:
    static constexpr int32_t kNext = 1002;
    static constexpr int32_t kBack = 1003;
    static constexpr int32_t kSkip = 1004;

    bool IsButtonHovered() const;
    /// One of the buttons has been pressed and not yet let go.
    bool IsButtonHeld() const;
    void DisableButtons();

private:
    bool IsIntroButton(const Engine::Controls::CBaseControl* control) const;
};

/// Makes both dialogs known by name. May be called more than once.
void RegisterSkipDialogs();

/// Builds a layer of "place/game.place" under the desktop; the caller destroys the dialog, before the holder goes.
/// Throws CException when the layer's root is of another class.
template <class Dialog>
Engine::CRefPointer<Dialog> BuildSkipDialog(IGameServices& app, PlaceResourceHolder& places, std::string_view layer,
                                            Engine::Graphics::CFont& font);
