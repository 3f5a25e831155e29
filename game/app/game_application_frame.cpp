// The game's frame: the current screen, the mini-game over it, and the debug keys.

#include "engine/controls/controls_manager.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/graphics/graphics.h"
#include "game/app/application_factory.h"
#include "game/app/game_application.h"
#include "game/app/game_cursors.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/part_game.h"
#include "game/minigames/mini_game_classes.h"

using namespace Engine;

namespace
{
constexpr Key kDebugChord[] = {Key::LeftControl, Key::LeftShift, Key::K};
/// How dark the chapter gets behind a mini-game.
constexpr float kBackdropStrength = 0.5f;
} // namespace

void CGameApplication::Update(double time, double dt)
{
    if (m_debugKeys && GetKeyboard().WasKeyPressed(Key::L))
        m_fullAuto = true;
    if (m_debugKeys && GetKeyboard().WasKeyPressed(Key::Apostrophe))
        m_fullAuto = false;
    if (m_debugKeys && GetKeyboard().WasKeyPressed(Key::Up))
        m_fastMode = true;
    if (m_debugKeys && GetKeyboard().WasKeyPressed(Key::Down))
        m_fastMode = false;

    m_screen->Update(time, dt);
    if (m_miniGame)
        m_miniGame->Update(time, dt);
    FollowScreenResults();
}

void CGameApplication::Step(double time, double dt)
{
    if (std::ranges::all_of(kDebugChord, [this](Key key) { return GetKeyboard().IsKeyDown(key); }))
        m_debugKeys = true;

    if (CPartGame* chapter = FindScreen<CPartGame>(); chapter && m_miniGame)
        StepMiniGame(*chapter, time, dt);
    else
        m_screen->Step(time, dt);

    if (m_debugKeys)
        ServeDebugKeys();
    m_statistics.AddRunTime(dt);
}

void CGameApplication::ServeDebugKeys()
{
    if (GetKeyboard().WasKeyPressed(Key::H))
    {
        const ClockPause reloading;
        m_sampleBank.LoadFile(kSoundBankFileName, true);
    }
    if (GetKeyboard().WasKeyPressed(Key::Numpad7))
        ReportResources();
}

void CGameApplication::Draw()
{
    m_statistics.CountFrame(CTimer::Instance().NowSeconds());
    m_screen->Draw();
    if (m_miniGame)
    {
        FadeToBlack(m_miniGame->GetBackdrop() * kBackdropStrength);
        m_miniGame->BeginDraw();
        m_miniGame->Draw();
        m_miniGame->EndDraw();
    }
    if (IsScreenLedByControls())
        GetGraphics().SetCursorMode(GetControlsManager().GetCursor());
    if (!WantsSystemCursor())
        DrawCursor(*m_commonSprites, GetMouse().GetPosition());
}

void CGameApplication::StartMiniGame(const MiniGameStart& start)
{
    m_miniGame = CreateMiniGame(*this, start);
    m_miniGame->Start();
}

bool CGameApplication::IsMiniGameSilencingMusic() const
{
    return m_miniGame && m_miniGame->SilencesMusic();
}

void CGameApplication::StepMiniGame(CPartGame& chapter, double time, double dt)
{
    chapter.StepDuringMiniGame(time, dt, m_miniGame->SilencesMusic());
    m_miniGame->Step(time, dt);

    if (m_miniGame->IsFinished())
    {
        SurveyMiniGame(chapter, m_miniGame->IsSkipped() ? "SKIPPED" : "WIN");
        chapter.RecordMiniGameResult(m_miniGame->GetElapsedTime(), m_miniGame->IsSkipped());
        // The win may start the next mini-game, which then has taken this one's place.
        const CRefPointer<MiniGameBase> won = m_miniGame;
        chapter.OnMiniGameFinished();
        if (m_miniGame.Get() == won.Get())
            EndMiniGame(chapter, time, dt);
    }
    else if (m_miniGame->IsFailFinished())
    {
        SurveyMiniGame(chapter, "LOSE");
        chapter.OnMiniGameClosed();
        EndMiniGame(chapter, time, dt);
    }
}

void CGameApplication::SurveyMiniGame(const CPartGame& chapter, std::string_view result) const
{
    const CString key = FormatString("CHAPTER%i_MINIGAME_<%s>_%s", chapter.GetChapterPosition(),
                                     m_miniGame->GetStartValues().blockName, result);
    CLog::Instance().SurveyFloat(key, static_cast<float>(chapter.GetPlayTime()));
    CLog::Instance().SurveyInt(key + "_TIME", FloatToInt(m_miniGame->GetElapsedTime()));
}

void CGameApplication::EndMiniGame(CPartGame& chapter, double time, double dt)
{
    m_miniGame->Unload();
    if (!m_miniGame->SilencesMusic())
        chapter.ResumeMusic();
    if (m_lowMemory)
    {
        m_miniGame->Close(chapter.GetResources().itemSprites);
        chapter.EnableAllItemGroups();
    }
    m_miniGame.Reset();
    if (m_lowMemory)
    {
        RunLoadingJob(false);
        chapter.Update(time, dt);
    }
}
