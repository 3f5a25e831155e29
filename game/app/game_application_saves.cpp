// The running chapter's record in the player's profile.

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "game/app/game_application.h"
#include "game/chapter/chapter_ending.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "game/minigames/mini_game_base.h"

using namespace Engine;

namespace
{
constexpr int32_t kSaveVersion = 0x10004;
}

bool CGameApplication::SaveGameState()
{
    CPartGame* const chapter = FindScreen<CPartGame>();
    CGamePlayerProfile* const profile = GetCurrentProfile();
    if (chapter && profile && chapter->HasStepped() && !chapter->HasEnded() && !chapter->IsSaveSkipped())
        StoreChapter(*chapter, *profile);
    return SaveConfigFile();
}

bool CGameApplication::SaveConfigFile()
{
    const bool saved = SaveConfig();
    m_saveNotices.OnSaved(saved, GetConfigFile().GetSaveFailure());
    if (!saved)
        CLog::Instance().WriteLine("%s",
                                   SaveNotices::DescribeForLog(GetConfigFile().GetSaveFailure(), GetConfigPath()));
    return saved;
}

CString CGameApplication::TakeNotice()
{
    return m_saveNotices.Take(*this, GetConfigPath().AsView());
}

void CGameApplication::StoreChapter(CPartGame& chapter, CGamePlayerProfile& profile)
{
    const bool miniGameWon = m_miniGame && m_miniGame->IsCompleted();
    if (miniGameWon)
        chapter.RecordMiniGameResult(m_miniGame->GetElapsedTime(), m_miniGame->IsSkipped());
    chapter.SettleForSave(miniGameWon);
    if (chapter.HasEnded())
        return;
    if (chapter.IsChapterDone())
        return chapter.GetEnding().RecordCompletion();

    // The last save stays until this one is whole.
    CMemoryStream record;
    CArchive archive(record, CArchive::Mode::Write);
    archive.WriteInt32(kSaveVersion);
    archive.WriteBool(true);
    chapter.Serialize(archive);
    profile.GetCurrentSave() = std::move(record);
}

bool CGameApplication::LoadGameState()
{
    CMemoryStream record(GetPlayer().GetCurrentSave().CopyBytes());
    CArchive archive(record, CArchive::Mode::Read);
    if (record.Size() == 0 || archive.ReadInt32() != kSaveVersion)
        return false;

    const bool gameInProgress = archive.ReadBool();
    if (!gameInProgress || m_options.dontLoadState || GetKeyboard().IsKeyDown(Key::F9))
        return false;
    FindScreen<CPartGame>()->Serialize(archive);
    return true;
}

void CGameApplication::MoveStoryTo(int32_t position)
{
    CGamePlayerProfile& player = GetPlayer();
    if (player.storyChapterIndex != position && player.storySave.Size() > 0)
    {
        CLog::Instance().WriteLine(
            "The saved game is of chapter %d of the story, not of chapter %d: it is dropped, and "
            "chapter %d starts afresh",
            player.storyChapterIndex + 1, position + 1, position + 1);
        player.storySave.Clear();
    }
    player.storyChapterIndex = position;
}
