#include "game/puzzles/code_lock.h"

#include "engine/core/format.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/mouse.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/part_game.h"
#include "game/common/screen_drawing.h"
#include "game/interface/notebook_pages.h"
#include "game/puzzles/object_image.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;

namespace
{

constexpr std::string_view kHelpSheet = "fw_help1";
constexpr int kFailuresBeforeHelp = 5;
constexpr float kScrollSeconds = 0.5f;

enum ButtonFrame
{
    kIdleFrame,
    kHoveredFrame,
    kPressedFrame,
};

} // namespace

void CQuestLogicObjectChapter3CodeLock::CCodeLockButton::Draw() const
{
    if (!object->IsSprite())
        return;
    object->AsSpriteObject().SetFrame(pressed ? kPressedFrame : hovered ? kHoveredFrame : kIdleFrame);
    object->DrawDirect(0, 0, true, 1);
}

void CQuestLogicObjectChapter3CodeLock::Start(CActionObjectBlockHandler&)
{
    m_codeWindow = GetLayer("bg").GetObject("clipcodes").GetBounds();
    const PlaceNodeList strips = GetLayer("@elements").GetObjects();
    const PlaceNodeList views = GetLayer("@views", strips.GetCount()).GetObjects();
    const PlaceNodeList ups = GetLayer("@buttonsup", strips.GetCount()).GetObjects();
    const PlaceNodeList downs = GetLayer("@buttonsdown", strips.GetCount()).GetObjects();
    for (int index = 0; index < strips.GetCount(); ++index)
    {
        const CPlaceObjectNode& strip = strips[index];
        const float height = strip.GetBounds().Height();
        const CRectF view = views[index].GetBounds();
        const int digits = CDigitWheel::CountDigits(height, view);
        if (digits < 1 || !strip.HasProperty("code"))
            Refuse(FormatString("strip '%s' needs a 'code' and a digit at least", strip.GetName()));
        m_wheels.push_back({CDigitWheel(FindImage(strip), height, view, digits, strip.GetIntProperty("code")),
                            {&ups[index]},
                            {&downs[index]}});
    }
    m_startButton = {&GetLayer("@buttonstart").GetObject("button_start")};
    m_frameClip = GetLayer("@other").GetObject("bg_clip").GetPixelRect().ToRectF();
    m_frame = &GetLayer("bg").GetObject("bg");
}

bool CQuestLogicObjectChapter3CodeLock::Update(double time, double step)
{
    if (IsSolved())
        return false;
    CQuestLogicObject::Update(time, step);
    for (CCodeLockWheel& wheel : m_wheels)
        UpdateWheel(wheel);
    if (UpdateButton(m_startButton))
        TryCode();
    return false;
}

bool CQuestLogicObjectChapter3CodeLock::IsUnderCursor(const CCodeLockButton& button) const
{
    return button.object->GetBounds().Contains(GetCursor());
}

void CQuestLogicObjectChapter3CodeLock::UpdateWheel(CCodeLockWheel& wheel) const
{
    const bool up = wheel.digits.GetWindow().Contains(GetCursor()) || IsUnderCursor(wheel.up);
    // The wheel turns at the release; the press in its window is the start of that.
    if (IsClicked() && wheel.digits.GetWindow().Contains(GetCursor()))
        AnswerClick();
    // A release rolls one digit however many steps its frame is cut into.
    const bool released = IsReleased() && m_game.GetApplication().IsLastStep();
    if (released && (up || IsUnderCursor(wheel.down)))
        wheel.digits.Roll(m_game.GetClock().GetLogicTimeline(), up ? 1 : -1, kScrollSeconds);
    UpdateButton(wheel.up);
    UpdateButton(wheel.down);
    wheel.digits.Update();
}

bool CQuestLogicObjectChapter3CodeLock::UpdateButton(CCodeLockButton& button) const
{
    if (!IsUnderCursor(button))
    {
        button.hovered = button.pressed = false;
        return false;
    }

    Sound::CSoundPart& sounds = *m_game.GetApplication().GetCommonSoundPart();
    const bool newlyPressed = IsClicked() && !std::exchange(button.pressed, true);
    if (newlyPressed)
    {
        sounds.PlayFX("button1");
        AnswerClick();
    }
    if (IsReleased())
        button.pressed = false;
    if (!std::exchange(button.hovered, true))
        sounds.PlayFX("button2");
    return newlyPressed;
}

void CQuestLogicObjectChapter3CodeLock::TryCode()
{
    if (IsBlockEnabled() && std::ranges::all_of(m_wheels, &CDigitWheel::ShowsCode, &CCodeLockWheel::digits))
    {
        SetSolved();
    }
    else if (++m_failedPresses < kFailuresBeforeHelp)
    {
        // The lid does not move for a wrong number, so without words the press looks unheard.
        SayMiss();
    }
    else
    {
        m_failedPresses = 0;
        if (!OpenHelp())
            SayMiss();
    }
}

bool CQuestLogicObjectChapter3CodeLock::OpenHelp() const
{
    // Before the story has written the help down, the notebook only turns to its first page, and stays shut.
    NoteBookPages& notebook = m_game.GetBooks().GetNoteBookPages();
    const NoteBookPage* page = notebook.GetPage(0);
    if (!page || page->FindEntry(kHelpSheet) >= 0)
    {
        m_game.GetHints().OpenNotebookAt(HintAtSheet(0, kHelpSheet));
        return true;
    }
    if (page->GetEntryCount() > 0)
        notebook.SetCurrentPageIndex(0);
    return false;
}

void CQuestLogicObjectChapter3CodeLock::Settle()
{
    // The code counts from the press that starts a roll, so a wheel may still be rolling.
    std::ranges::for_each(m_wheels, &CDigitWheel::Update, &CCodeLockWheel::digits);
}

void CQuestLogicObjectChapter3CodeLock::Draw(float alpha, Graphics::CDrawList& list)
{
    list.Flush();
    const ScopedDrawAlpha faded(list.GetGraphics(), ClampUnit(alpha));
    for (const CCodeLockWheel& wheel : m_wheels)
        wheel.digits.Draw(1, list, m_codeWindow);
    for (const CCodeLockWheel& wheel : m_wheels)
    {
        wheel.up.Draw();
        wheel.down.Draw();
    }

    Graphics::CDrawList clipped = list;
    clipped.ClipTo(m_frameClip);
    m_frame->Draw(clipped, 0, 0, true, 1);
    clipped.Flush();
    m_startButton.Draw();
}

bool CQuestLogicObjectChapter3CodeLock::GetHint(int priority, HintTargets& targets, bool)
{
    if (IsSolved() || !IsBlockEnabled())
        return false;
    targets.push_back(HintAtSheet(priority, kHelpSheet));
    return true;
}
