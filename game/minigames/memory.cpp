#include "game/minigames/memory.h"

#include "engine/core/format.h"
#include "engine/geometry/random.h"
#include "game/common/caption_plate.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file.h"

#include <ranges>

using namespace Engine;

namespace
{

/// Seconds.
constexpr double kHoverTime = 0.1;
/// Between rounds, with every lamp dark, once the last pull's flash is over: a player who has just slipped still sees
/// the first lamp of the tune again. The round's count shows meanwhile, coming in and going in these times; a new
/// round's count, once in, stands until the click that begins its tune.
constexpr float kPauseTime = 1;
constexpr float kAnnouncementIn = 0.2f;
constexpr float kAnnouncementOut = 0.25f;
// A count that stood until a click goes in the last of the pause, wholly shown until its going begins.
static_assert(kPauseTime - kAnnouncementOut >= kAnnouncementIn);
/// Far more rounds, and notes to a tune, than anyone could play.
constexpr int32_t kLargestCount = 1000;

} // namespace

void CMiniGameMemory::Start()
{
    MiniGameBase::Start();
    m_lampClock = MakeRef<CTimeline>(nullptr, 0.0);
    m_lampClock->SetRelativeClock(true);
    const PlaceChecks place = Checked();
    const int count = place.Layer("Objects", 1).GetObjects().GetCount();
    const float playSpeed = GetFloatParam("sequence_play_speed");
    for (int index = 0; index < count; ++index)
        m_lamps.emplace_back(place, index, playSpeed);
    m_effects = LoadChapterGlimFile("memory");
    BuildSequences();
    m_clip = place.Rect("bg", "clip");
    m_countPlate.Load(GetMenuDialog(), m_fontSmall.Get(), m_app.GetString("MINIGAME_MEMORY_COUNTER"),
                      static_cast<int>(m_sequences.size()));
    m_countPlate.Show(1);
    m_openingWords = GetLineText();
    m_app.RunLoadingJob(false);
    m_silenceMusic = true;
}

void CMiniGameMemory::Unload()
{
    MiniGameBase::Unload();
    m_effects->ClearEmitters();
    m_lamps.clear();
    m_silenceMusic = false;
}

void CMiniGameMemory::BuildSequences()
{
    const int32_t iterations = GetIntParam("iterations", 1, kLargestCount);
    const SequenceType type{GetIntParam("sequence_type", 0, static_cast<int32_t>(SequenceType::Given))};
    const int32_t first = type == SequenceType::Given ? GetIntParam("first_items_to_find_count")
                                                      : GetIntParam("first_items_to_find_count", 1, kLargestCount);

    const CMemorySequence run = DrawNotes(type == SequenceType::Growing ? (first + 1) * iterations : 0);
    for (int32_t iteration = 0; iteration < iterations; ++iteration)
    {
        if (type == SequenceType::Growing)
            m_sequences.emplace_back(run.begin(), run.begin() + first + iteration);
        else
            m_sequences.push_back(type == SequenceType::Fresh ? DrawNotes(first + iteration) : ReadNotes(iteration));
    }
}

CMiniGameMemory::CMemorySequence CMiniGameMemory::DrawNotes(int32_t count) const
{
    CMemorySequence notes(count);
    if (m_lamps.size() > 1)
        for (int32_t& note : notes)
            note = static_cast<int32_t>(CRandom::Instance().Next() % m_lamps.size());
    return notes;
}

CMiniGameMemory::CMemorySequence CMiniGameMemory::ReadNotes(int32_t iteration) const
{
    CMemorySequence notes(GetIntParam(FormatString("sequence%i_note_num", iteration), 1, kLargestCount));
    for (size_t note = 0; note < notes.size(); ++note)
        notes[note] = GetIntParam(FormatString("sequence%i_note%i", iteration, note), 0,
                                  static_cast<int32_t>(m_lamps.size()) - 1);
    return notes;
}

void CMiniGameMemory::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    // While the menu or the hint's balloon holds the input, the turn, which takes the clicks, waits; the lamps go on
    // fading, so that a pull's flash that a skip or a hint meets still ends as it would. A tune that either meets
    // waits with them, so that no note of it plays unseen under the balloon or the menu, and its lamps' clock stands
    // still, so that a note goes on rising from where it stood once they have gone.
    const bool held = IsInputBlocked() && !IsDecided();
    const bool tuneHeld = held && m_turn == Turn::Playing;
    if (!tuneHeld)
        m_lampClock->Update(time, dt);
    if (m_opening || m_closing || tuneHeld)
        return;
    if (!held && !IsDecided())
        StepTurn(dt);
    if (!held)
        ShowTurnOnLine();
    for (int32_t index = 0; index < std::ssize(m_lamps); ++index)
        StepLamp(index);
}

void CMiniGameMemory::StepTurn(double dt)
{
    switch (m_turn)
    {
    case Turn::Ready:
        if (!WasClickedInFrame())
            break;
        // The round's count goes before the first lamp waits: the rest of the pause is its going.
        m_turn = m_announcement.IsEmpty() ? Turn::StartPlaying : Turn::Pause;
        m_pauseSeconds = kAnnouncementOut;
        m_pauseUntilAClick = false;
        break;
    case Turn::Player:
        if (m_app.IsLastStep())
            HandleClick();
        break;
    case Turn::StartPlaying:
        PlaySequence(0);
        break;
    case Turn::Playing:
        // A pull while the lamps play is not a note of the answer, and would look lost: the line says when to pull.
        if (WasClickedInFrame())
            SayOnLine(m_app.GetString("MINIGAME_MEMORY_WATCH").AsView());
        FollowPlayback();
        break;
    case Turn::Pause: {
        // Counted from the moment the flash is over, and not from the step that sees it over: long frames make it no
        // longer.
        const double now = m_lampClock->GetCurrentTime();
        const double flashEnd = std::ranges::max(m_lamps | std::views::transform(&CMemoryLamp::GetFlashEnd));
        if (now < flashEnd)
            break;
        // A click from the moment the count begins to come in is the one that it asks for: the pause then runs on
        // to the tune, as after a slip. A press while the last pull still shines is the pull's, as the second of a
        // double click on its rope is.
        if (m_pauseUntilAClick && WasClickedInFrame())
            m_pauseUntilAClick = false;
        m_pauseSeconds -= static_cast<float>(std::min(dt, now - flashEnd));
        if (m_pauseUntilAClick && m_pauseSeconds <= kPauseTime - kAnnouncementIn)
            m_turn = Turn::Ready;
        else if (m_pauseSeconds < 0)
            PlaySequence(-m_pauseSeconds);
        break;
    }
    case Turn::Done:
        break;
    }
}

bool CMiniGameMemory::WasClickedInFrame() const
{
    // Anywhere in the frame, on its line or a rope too: the click is not a pull. A click beside the frame is not
    // looking at the lamps.
    const CRect frame(0, 0, GetPlaceFile().GetWidth(), GetPlaceFile().GetHeight());
    return m_app.IsLastStep() && WasClicked() && PointInRect(frame, GetCursorPixel());
}

void CMiniGameMemory::StepLamp(int32_t index)
{
    if (m_lamps[index].Step(m_lampClock))
        PlayNoteSound(index);
}

void CMiniGameMemory::PlaySequence(float late)
{
    m_turn = Turn::Playing;
    m_playIndex = 0;
    // Before the first note starts: a cord's change of light takes the delay of its lamp, and the first note, as every
    // other, waits before it lights.
    for (CMemoryLamp& lamp : m_lamps)
        lamp.SetHighlight(m_lampClock, false, kHoverTime);
    m_lamps[m_sequences[m_iteration].front()].Play(late);
}

void CMiniGameMemory::FollowPlayback()
{
    const CMemorySequence& notes = m_sequences[m_iteration];
    StepLamp(notes[m_playIndex]);
    if (m_lamps[notes[m_playIndex]].IsPlaying())
        return;
    const double darkFor = m_lampClock->GetCurrentTime() - m_lamps[notes[m_playIndex]].GetLightChange();
    if (++m_playIndex < notes.size())
        m_lamps[notes[m_playIndex]].Play(static_cast<float>(darkFor));
    else
        m_turn = Turn::Player;
}

void CMiniGameMemory::HandleClick()
{
    bool pulled = false;
    for (int32_t index = 0; index < std::ssize(m_lamps); ++index)
    {
        const bool hovered = m_lamps[index].Contains(GetCursorPixel());
        m_lamps[index].SetHighlight(m_lampClock, hovered, kHoverTime);
        // Lamps that overlap all take the click, but none after the tune is over or lost.
        if (hovered && WasClicked() && IsPlayersTurn())
        {
            PullCord(index);
            pulled = true;
        }
    }
    // A click on the board itself, as began the tune, begins nothing now: the line says that the ropes are awaited.
    if (!pulled && WasClickedInFrame())
        SayOnLine(m_app.GetString("MINIGAME_MEMORY_ROPES").AsView());
}

void CMiniGameMemory::PullCord(int32_t index)
{
    PlayNoteSound(index);
    const bool correct = CheckNote(index);
    m_slipped = m_slipped || !correct;
    if (!correct)
        Pause("MINIGAME_MEMORY_AGAIN", false);
    CMemoryLamp& lamp = m_lamps[index];
    lamp.StartFlash(m_lampClock, correct ? CMemoryLamp::Flash::Correct : CMemoryLamp::Flash::Error);
    SpawnEffect(*m_effects, correct ? "click" : "click_error", lamp.GetLampPosition().ToVector2());
}

bool CMiniGameMemory::CheckNote(int32_t index)
{
    const CMemorySequence& notes = m_sequences[m_iteration];
    if (index != notes[m_position])
        return false;
    if (++m_position < notes.size())
        return true;

    m_slipped = false;
    if (++m_iteration < m_sequences.size())
    {
        m_countPlate.Show(static_cast<int>(m_iteration) + 1);
        Pause("MINIGAME_MEMORY_NEXT_ROUND", true);
    }
    else
    {
        m_turn = Turn::Done;
        Complete();
    }
    return true;
}

void CMiniGameMemory::Pause(std::string_view announcementID, bool untilAClick)
{
    m_turn = Turn::Pause;
    m_pauseSeconds = kPauseTime;
    m_pauseUntilAClick = untilAClick;
    m_position = 0;
    m_announcement =
        FillText(m_app.GetString(announcementID).AsView(), {static_cast<int>(m_sequences[m_iteration].size())});
}

// The line follows the turn, for a player who looks down from the lamps: whether the board waits for its click, the
// lamps play, again after a slip, or the ropes are awaited. A slip's tune comes by itself, so its words go up with the
// slip.
void CMiniGameMemory::ShowTurnOnLine()
{
    const auto say = [&](std::string_view id) {
        return FillText(m_app.GetString(id).AsView(), {static_cast<int>(m_sequences[m_iteration].size())});
    };
    CString words;
    // Won or skipped, the frame keeps its own words under the caption, as every frame does.
    if (IsDecided() || m_turn == Turn::Done)
        words = m_openingWords;
    else if (m_turn == Turn::Player)
        words = say("MINIGAME_MEMORY_LINE_PULL");
    else if (m_slipped)
        words = say("MINIGAME_MEMORY_LINE_AGAIN");
    else if (m_turn == Turn::Playing || (m_turn == Turn::Pause && !m_pauseUntilAClick))
        words = say("MINIGAME_MEMORY_LINE_WATCH");
    else
        words = m_openingWords;
    if (!words.IsEmpty() && words != GetLineText())
        SetLineText(words.AsView());
}

float CMiniGameMemory::GetAnnouncementAlpha() const
{
    // None after a skip or once the frame closes, when the pause stands still.
    if (m_announcement.IsEmpty() || IsDecided() || m_closing)
        return 0;
    if (m_turn == Turn::Ready)
        return 1;
    if (m_turn != Turn::Pause || m_pauseSeconds > kPauseTime)
        return 0;
    const float shown = kPauseTime - m_pauseSeconds;
    return std::clamp(std::min(shown / kAnnouncementIn, m_pauseSeconds / kAnnouncementOut), 0.0f, 1.0f);
}

CRectF CMiniGameMemory::GetAnnouncementPlate() const
{
    return PlaceCaptionPlate(m_announcement.AsView(), AnnouncementWidth(), m_clip.ToRectF());
}

float CMiniGameMemory::AnnouncementWidth() const
{
    return std::max(CaptionPlate::TextWidthWithin(static_cast<float>(m_clip.Width())), 0.0f);
}

void CMiniGameMemory::PlayNoteSound(int32_t index) const
{
    PlayFX(FormatString("harp_note%d", index + 1));
}

void CMiniGameMemory::Draw()
{
    Graphics::CDrawList list = MakeStrictlyClippedList(GetGraphics(), m_clip);
    m_placeFile->DrawLayerObjects(list, m_placeFile->GetLayer("bg"));
    for (const CMemoryLamp& lamp : m_lamps)
        lamp.Draw(list);
    if (const CPlaceLayerNode* foreground = m_placeFile->FindLayer("sprites"))
        m_placeFile->DrawLayerObjects(list, *foreground);
    m_effects->DrawEmitters();
    if (const float alpha = GetAnnouncementAlpha(); alpha > 0)
        DrawCaptionText(m_announcement.AsView(), GetAnnouncementPlate().Center(), AnnouncementWidth(), alpha);
}
