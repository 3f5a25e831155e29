#pragma once

#include "engine/controls/dialog.h"
#include "engine/geometry/matrix.h"
#include "game/common/timeline.h"

#include <utility>

/// How a dialog moves while it fades.
enum class FadeEffect : int32_t
{
    Grow = 0,
    Shrink = 1,
    Slide = 2,
    /// Goes with `SetAppearanceObject`.
    FollowObject = 3,
};

/// The base of the dialogs over the game: it fades in and out, and takes no input meanwhile, unless it is told to take
/// presses as it fades in. The owner starts a fade and polls `IsShown` and `IsHidden`; a hidden dialog stays visible,
/// at alpha 0, until the owner says otherwise.
class CPuzzleDlg : public Engine::Controls::CDialog
{
public:
    /// Makes the dialog visible and fades it in. A fade time near 0 stands for three quarters of a second.
    void Show();
    void Show(float fadeTime);
    /// The fade-in alone: the visible bit and the hidden notification stay, and a requested fade-out is dropped.
    void BeginShow();
    /// A request during a fade-in is answered with that fade's end, at full alpha.
    void Hide();
    /// The next update ends the fade where it stands.
    void Abort() { m_finishNow = true; }
    /// Forgets the running fade and both requests at once, without a notification.
    void CancelFade();
    /// For a dialog whose buttons are ready as soon as they show: from the first frame of a fade-in they light under
    /// the mouse and take its press, however faint they still are. A fade-out takes none all the same.
    void SetTakesPressesWhileShowing(bool takes) { m_takesPressesWhileShowing = takes; }

    /// A fade is requested or running.
    bool IsShowing() const { return m_showRequested; }
    bool IsHiding() const { return m_hideRequested; }
    bool IsFading() const { return m_showRequested || m_hideRequested; }
    /// A fade has ended. Each stays set until the opposite fade starts or the owner clears it.
    bool IsShown() const { return m_shown; }
    bool IsHidden() const { return m_hidden; }
    void SetShown(bool shown) { m_shown = shown; }
    void SetHidden(bool hidden) { m_hidden = hidden; }
    void SetShowing(bool showing) { m_showRequested = showing; }
    void SetHiding(bool hiding) { m_hideRequested = hiding; }
    /// From 0, fully shown, to 1.
    float GetHiddenFraction() const;

    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    float GetFadeTime() const { return m_fadeTime; }
    void SetFadeTime(float seconds) { m_fadeTime = seconds; }
    void SetShowEffect(FadeEffect effect) { m_showEffect = effect; }
    void SetHideEffect(FadeEffect effect) { m_hideEffect = effect; }
    /// A fade then plays the first second of the object's place file and the dialog follows the object.
    /// The file must outlive the dialog.
    void SetAppearanceObject(CPlaceObjectNode* object) { m_appearanceObject = object; }
    /// Gives the visible children the square of the alpha.
    void ApplyFadeToChildren();

    /// Puts the top left corner there, at the size that the dialog's place object has.
    void MoveTo(int32_t x, int32_t y);
    void CenterAt(int32_t x, int32_t y);
    void CenterOnScreen(int32_t dx = 0, int32_t dy = 0);

    float GetFadeScale(bool showing) const;
    virtual Engine::CMatrix23 GetFadeTransform(bool showing) const;
    virtual Engine::CVector2 GetFadeCenter() const;

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    void OnUpdate(double time, double step) override;

    /// The view transform with the fade effect in front, while a fade is requested.
    Engine::CMatrix23 GetFadedView(const Engine::CMatrix23& view) const;

private:
    void StartRequestedFade(double time);
    void EndFade();
    void DrawBackground(Engine::Controls::CControlsDrawContext& context);

    float m_alpha = 1.0f;
    TweenRef m_fade;
    bool m_showRequested = false;
    bool m_hideRequested = false;
    bool m_hidden = false;
    bool m_shown = false;
    float m_fadeTime = 1.0f;
    bool m_finishNow = false;
    bool m_takesPressesWhileShowing = false;
    FadeEffect m_showEffect = FadeEffect::Shrink;
    FadeEffect m_hideEffect = FadeEffect::Slide;
    CPlaceObjectNode* m_appearanceObject = nullptr;
};

/// A dialog that remembers which of its buttons was clicked until its owner asks.
/// Register one with `.Base<CPuzzleDlg>()`: this class has no name of its own.
class CCommandDlg : public CPuzzleDlg
{
public:
    static constexpr int32_t kNoCommand = 0;

    int32_t GetCommand() const { return m_command; }
    void SetCommand(int32_t id) { m_command = id; }
    void ClearCommand() { m_command = kNoCommand; }
    int32_t TakeCommand() { return std::exchange(m_command, kNoCommand); }

protected:
    /// Records a child only while the mouse is over it.
    bool OnCommand(int32_t senderID, int32_t code) override;

private:
    int32_t m_command = kNoCommand;
};
