#include "game/chapter/chapter_ending.h"

#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "game/common/scene_player.h"

#include <utility>

namespace
{
constexpr double kEndFadeTime = 2.0;
constexpr double kLeaveFadeTime = 1.0;

TweenRef StartFade(const CPartGame& game, double duration)
{
    return MakeTween(&game.GetClock().GetInterfaceTimeline(), 0, 1, 0, duration, 1, 1);
}
} // namespace

CChapterEnding::CChapterEnding(CPartGame& game) : CChapterComponent(game) {}

CChapterEnding::~CChapterEnding() = default;

void CChapterEnding::StartLeaving()
{
    m_leaveFade = StartFade(m_game, kLeaveFadeTime);
}

void CChapterEnding::UpdateChapterEnd()
{
    if (m_game.IsChapterDone() && !m_game.GetScenePlayer().IsAnyScenePlaying(true))
        RecordCompletion();
    if (m_ended && !m_endFade && !m_game.GetNotices().GetHiddenResultDialog())
        m_endFade = StartFade(m_game, kEndFadeTime);
}

void CChapterEnding::RecordCompletion()
{
    if (std::exchange(m_ended, true))
        return;
    if (!m_game.GetProfile().freePlay)
        AdvanceStory();
    m_game.GetProfile().GetCurrentSave().Clear();
    m_game.GetHud().SetMenuButtonInputDisabled(true);
    m_game.GetHud().SetBarInputDisabled(true);
}

void CChapterEnding::AdvanceStory() const
{
    CGamePlayerProfile& profile = m_game.GetProfile();
    const std::vector<int32_t>& order = m_game.GetApplication().GetChapterOrder();
    profile.pictureRevealed = false;
    profile.SetChapterComplete(m_game.GetChapterNumber(), order);
    profile.lastFinishedPosition = m_game.GetChapterPosition() - 1;
    if (profile.storyChapterIndex < std::ssize(order) - 1)
        ++profile.storyChapterIndex;
    if (profile.IsGameComplete())
        profile.gameCompleted = true;
    // A chapter can be played out of turn from the settings, so the next one may be finished already: the story
    // goes on at the first that is not, and never offers a finished chapter again.
    else if (profile.IsChapterComplete(profile.storyChapterIndex))
    {
        int32_t unfinished = 0;
        while (profile.IsChapterComplete(unfinished))
            ++unfinished;
        profile.storyChapterIndex = unfinished;
    }
}

void CChapterEnding::CheckEndFades()
{
    if (m_endFade && m_endFade->IsFinished())
        m_game.SetResult(ChapterResult::Completed);
    if (m_leaveFade && m_leaveFade->IsFinished())
        m_game.SetResult(ChapterResult::Left);
}

void CChapterEnding::DrawFades() const
{
    for (const TweenRef& fade : {m_endFade, m_leaveFade})
    {
        if (fade)
            m_game.GetApplication().FadeToBlack(fade->GetValue());
    }
}
