#include "engine/controls/controls_manager.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/input/mouse.h"
#include "game/common/game_cursor.h"
#include "game/common/puzzle_button.h"
#include "game/common/quest_hint_dlg.h"
#include "game/common/skip_wait_words.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/place_file.h"

using namespace Engine;
using namespace Engine::Controls;

namespace
{

/// Per second, for a backdrop that waits for the opening.
constexpr float kLateBackdropSpeed = 2;

} // namespace

void MiniGameBase::Update(double time, double dt)
{
    m_placeFile->Update(time, dt);
}

void MiniGameBase::Step(double time, double dt)
{
    if (m_app.GetMouse().WasButtonPressed(MouseButton::Left))
        m_pressElsewhere = IsPointerOnButton() || !WasPressMadeOverTheFrame();
    AdvanceTimeline(time, dt);
    if (!m_opening && !m_closing)
    {
        HandleShortcuts();
        if (m_start.delayBlackBelow && !m_closed)
            m_backdrop = ClampUnit(m_backdrop + kLateBackdropSpeed * static_cast<float>(dt));
    }

    if (m_state == State::Transition)
        StepTransition();
    else if (m_state != State::Playing)
        StepCaption();

    const int32_t command = m_menuDialog->TakeCommand();
    ChargeSkipButton(dt);
    AnswerEarlySkip(dt);
    SpendMenuOnceWon();
    CountDown(dt);
    HandleBalloonCommand();
    HandleMenuCommand(command);

    m_glimFiles->Update(static_cast<float>(time), static_cast<float>(dt));
    if (!m_shownAfter && m_alpha > 0 && m_app.IsLastStep())
        m_shownAfter = m_app.GetMouse().GetPollCount();
    const bool overButton = m_app.GetControlsManager().GetCursor() == GameCursor::Finger;
    GetGraphics().SetCursorMode(overButton ? GameCursor::Finger : GameCursor::Arrow);
}

void MiniGameBase::HandleShortcuts()
{
    const bool debugging = m_app.AreDebugKeysOn();
    if (m_app.IsFullAuto() || (debugging && m_app.GetKeyboard().WasKeyPressed(Key::H)))
        m_won = true;
    if (debugging && m_app.GetMouse().WasButtonPressed(MouseButton::Middle))
        Skip();
}

void MiniGameBase::PlayOpenSound()
{
    m_alpha = 0;
    m_zoom = 0;
    m_opening = true;
    PlayFX("minigame_open");
}

void MiniGameBase::PlayCloseSound()
{
    m_zoom = 1;
    m_closing = true;
    PlayFX("minigame_close");
}

void MiniGameBase::StepTransition()
{
    const auto fade = [&](float from, float to, float delay) {
        return MakeTween(m_timeline, from, to, delay, m_fadeTime, 1, 1);
    };
    if (!m_zoomTween && m_opening)
    {
        m_zoomTween = fade(m_start.noZoomIn ? 1 : m_fadeMinZoom, 1, m_fadeInDelay);
        m_alphaTween = fade(0, 1, m_fadeInDelay);
    }
    else if (!m_zoomTween && m_closing)
    {
        m_zoomTween = fade(1, m_fadeMinZoom, m_fadeOutDelay);
        m_alphaTween = fade(1, 0, m_fadeOutDelay);
    }
    if (!m_zoomTween)
        return;

    m_zoom = m_zoomTween->GetValue();
    m_alpha = m_alphaTween->GetValue();
    m_backdrop = m_opening && m_start.delayBlackBelow ? 0 : m_alpha;
    UpdateTransforms();
    if (!m_zoomTween->IsFinished())
        return;

    if (m_closing)
    {
        m_closed = true;
        m_alpha = 0;
        m_backdrop = 0;
    }
    m_opening = false;
    m_closing = false;
    m_zoomTween.Reset();
    m_alphaTween.Reset();
    m_state = State::Playing;
}

void MiniGameBase::StepCaption()
{
    const double fadeTime = m_waitAfterWin / 2;
    if (!m_captionTween)
        m_captionTween = MakeTween(m_timeline, 0, 1, 0, fadeTime, 0, 1);
    m_captionAlpha = m_captionTween->GetValue();
    if (!m_captionTween->IsFinished())
        return;

    const float delay = std::exchange(m_captionDelay, m_captionDelaySetting);
    if (m_state == State::CaptionIn)
    {
        // A skip leaves most boards undone: its caption stays on the board until the frame has faded with it, so that
        // nothing stands there unexplained between the two.
        const bool stays = m_skipped && m_closeAfterCaption;
        m_captionTween = MakeTween(m_timeline, 1, stays ? 1 : 0, delay, fadeTime, 1, 0);
        m_state = State::CaptionOut;
        return;
    }

    m_captionTween.Reset();
    m_state = std::exchange(m_closeAfterCaption, true) ? State::Transition : State::Playing;
    if (m_state == State::Transition)
        PlayCloseSound();
}

float MiniGameBase::GetSkipChargeTime() const
{
    return m_app.GetTuningForMode("skip_charge_in_minigame_time");
}

void MiniGameBase::ChargeSkipButton(double dt)
{
    const float chargeTime = GetSkipChargeTime();
    m_skipCharge = chargeTime > 0 ? ClampUnit(m_skipCharge + static_cast<float>(dt) / chargeTime) : 1;

    if (auto* button = dynamic_cast<CPuzzleHintButton*>(m_menuDialog->FindChildByID(CMiniGameMenuDlg::kSkipID)))
    {
        button->SetCharge(m_skipCharge);
        button->SetStyleBits(Style::Disabled, m_skipCharge != 1 || IsCompleted());
        button->SetSpent(IsCompleted());
        button->SetChargeMargin(m_app.GetTuning().GetInt("skip_border_in_minigame_width"));
    }
}

// The Skip takes no click until it has filled, but a press on it still answers, on the frame's line: the game hears
// none of it. Pressed again while its words stand, it only brings them up to date.
void MiniGameBase::AnswerEarlySkip(double dt)
{
    const CString words =
        IsCompleted() ? CString() : SkipWaitWords::Say(m_app, m_skipCharge, std::max(GetSkipChargeTime(), 0.0f));
    m_frameLine.Step(static_cast<float>(dt), words.AsView());
    if (words.IsEmpty() || !m_app.IsLastStep() || !IsPlaying() || IsInputBlocked() ||
        !m_app.GetMouse().WasButtonPressed(MouseButton::Left))
        return;
    const CBaseControl* skip = m_menuDialog->FindChildByID(CMiniGameMenuDlg::kSkipID);
    const CPoint pointer = m_app.GetMouse().GetPosition();
    if (skip && skip->IsVisible() && m_app.GetControlsManager().ControlFromPoint(pointer.x, pointer.y) == skip)
        m_frameLine.SaySkipWords(words.AsView(), ReadingTime(m_app.GetTuning(), words.AsView()));
}

void MiniGameBase::SayOnLine(std::string_view remark)
{
    m_frameLine.Say(remark, ReadingTime(m_app.GetTuning(), remark));
}

// From the win or the skip on, nothing in the band does anything more: the buttons say so in their disabled look, and
// refuse the click, instead of standing lit under the caption as if the game still wanted something.
void MiniGameBase::SpendMenuOnceWon()
{
    if (!IsCompleted())
        return;
    // Nor does an answer to a move stand on the line under the caption.
    m_frameLine.Hush();
    for (const int32_t id : {CMiniGameMenuDlg::kHintID, CMiniGameMenuDlg::kCloseID})
    {
        if (CBaseControl* button = m_menuDialog->FindChildByID(id))
            button->SetStyleBits(Style::Disabled, true);
    }
}

void MiniGameBase::CountDown(double dt)
{
    if (!IsDecided())
        return;
    m_countdown -= dt;
    if (m_countdown < 0)
        (IsCompleted() ? m_finished : m_failFinished) = true;
}

void MiniGameBase::HandleBalloonCommand()
{
    // Once faded, it must not stay between the mouse and the frame's buttons.
    if (m_hintBalloon->IsHidden())
        m_hintBalloon->SetVisible(false);
    if (m_hintBalloon->TakeCommand() != CQuestHintDlg::kPictureID)
        return;

    m_hintBalloon->GetChildByID(CQuestHintDlg::kPictureID).SetStyleBits(Style::InputDisabled, true);
    // An OK pressed as the balloon fades in sends it away from where it stands, not after it has come whole.
    m_hintBalloon->CancelFade();
    m_hintBalloon->Hide();
    m_menuDialog->SetStyleBits(Style::InputDisabled, false);
}

// A command that does nothing leaves the frame enabled: nothing else would enable it again.
void MiniGameBase::HandleMenuCommand(int32_t command)
{
    if (command == CMiniGameMenuDlg::kCloseID)
        GiveUp();
    else if (command == CMiniGameMenuDlg::kHintID)
        OnHint();
    else if (command == CMiniGameMenuDlg::kSkipID && Skip())
        m_captionText = m_app.GetString("MINIGAME_PUZZLE_SKIP");
    else
        return;
    m_menuDialog->SetStyleBits(Style::InputDisabled, true);
}

bool MiniGameBase::Skip()
{
    if (m_won || !m_start.canComplete)
        return false;
    Complete();
    m_skipped = true;
    return true;
}

void MiniGameBase::GiveUp()
{
    Fail();
    m_countdown = m_waitAfterWin;
    m_state = State::Transition;
    m_fadeOutDelay = 0;
    PlayCloseSound();
}

void MiniGameBase::Complete()
{
    if (m_won || !m_start.canComplete)
        return;
    if (m_winSound.IsEmpty())
        m_winSound = "minigame_complete";
    PlayFX(m_winSound);
    m_countdown = m_finishDelay;
    m_won = true;
    m_countPlate.ShowSolved();
    m_state = State::CaptionIn;
    m_captionText = m_app.GetString("MINIGAME_PUZZLE_COMPLETE");
}

void MiniGameBase::Fail()
{
    m_countdown = m_finishDelay;
    m_failed = true;
    m_state = State::CaptionIn;
    if (!m_loseSound.IsEmpty())
        PlayFX(m_loseSound);
}

void MiniGameBase::OnHint()
{
    CQuestHintDlg& balloon = *m_hintBalloon;
    balloon.SetBalloonText(m_start.hintText);
    balloon.GetChildByID(CQuestHintDlg::kPictureID).SetStyleBits(Style::InputDisabled, false);
    // The hint may be asked for again while the last one is still fading out.
    balloon.CancelFade();
    balloon.Show();
    balloon.ResetLayout();
    balloon.FitToText();

    const CPoint placeSize(m_placeFile->GetWidth(), m_placeFile->GetHeight());
    const CVector2 corner = m_origin.ToVector2() + (placeSize - balloon.GetRect().Size()).ToVector2() * 0.5f;
    balloon.PlaceAt(false, FloatToInt(corner.x), FloatToInt(corner.y));
}
