#include "game/common/game_player_profile.h"

#include "engine/core/archive.h"

using namespace Engine;

namespace
{

void SerializeSave(CArchive& archive, CMemoryStream& save)
{
    const size_t count = archive.SerializeCount(save.Bytes().size(), 1);
    if (archive.IsWriting())
        return archive.WriteBytes(save.Bytes().data(), count);

    std::vector<uint8_t> bytes(count);
    archive.ReadBytes(bytes.data(), count);
    save = CMemoryStream(std::move(bytes));
}

bool IsSet(int32_t flag)
{
    return flag != 0;
}

} // namespace

CGamePlayerProfile::CGamePlayerProfile(int32_t chapterCount) : completionFlags(static_cast<size_t>(chapterCount)) {}

CGamePlayerProfile* CGamePlayerProfile::Cast(CStdGamePlayerProfile* profile)
{
    return dynamic_cast<CGamePlayerProfile*>(profile);
}

void CGamePlayerProfile::Serialize(CArchive& archive, int32_t version)
{
    CStdGamePlayerProfile::Serialize(archive, version);
    archive.Serialize(firstFlag, tutorialOff, restartPending, gameModeChosen, expert);
    archive.Serialize(gameCompleted, pictureBroken, pictureRevealed);
    archive.Serialize(storyChapterIndex, crystals, backHintShown, classicHintShown);
    SerializeSave(archive, storySave);
    for (CMemoryStream& save : freePlaySaves)
        SerializeSave(archive, save);
    SerializeCompletionFlags(archive);
    SerializeTrophies(archive);
}

// The edition, not the file, decides how long the list is.
void CGamePlayerProfile::SerializeCompletionFlags(CArchive& archive)
{
    const size_t count = archive.SerializeCount(completionFlags.size(), sizeof(int32_t));
    int32_t surplus = 0;
    for (size_t index = 0; index < count; ++index)
        archive.Serialize(index < completionFlags.size() ? completionFlags[index] : surplus);
}

void CGamePlayerProfile::SerializeTrophies(CArchive& archive)
{
    trophies.resize(archive.SerializeCount(trophies.size(), 1));
    for (auto&& bit : trophies)
    {
        bool owned = bit;
        archive.Serialize(owned);
        bit = owned;
    }
}

void CGamePlayerProfile::SetChapterComplete(int32_t chapter, std::span<const int32_t> chapterOrder)
{
    for (int32_t position = 0; position < std::ssize(chapterOrder); ++position)
    {
        if (chapterOrder[position] == chapter)
            MarkChapterComplete(position);
    }
}

void CGamePlayerProfile::MarkChapterComplete(int32_t position)
{
    if (position >= 0 && position < std::ssize(completionFlags))
        completionFlags[position] = 1;
}

bool CGamePlayerProfile::IsChapterComplete(int32_t position) const
{
    return position >= 0 && position < std::ssize(completionFlags) && IsSet(completionFlags[position]);
}

bool CGamePlayerProfile::IsGameComplete() const
{
    return std::ranges::all_of(completionFlags, IsSet);
}

bool CGamePlayerProfile::IsOnlyLastChapterLeft() const
{
    return !completionFlags.empty() && std::ranges::find_if_not(completionFlags, IsSet) == completionFlags.end() - 1;
}

void CGamePlayerProfile::ResetProgress()
{
    restartPending = false;
    storyChapterIndex = 0;
    gameModeChosen = false;
    pictureBroken = false;
    std::ranges::fill(completionFlags, 0);
}

int32_t CGamePlayerProfile::GetPlayedPosition() const
{
    return std::max(freePlay ? freePlayChapterIndex : storyChapterIndex, 0);
}

CMemoryStream& CGamePlayerProfile::GetCurrentSave()
{
    return freePlay ? GetFreePlaySave(freePlayChapterIndex) : storySave;
}

CMemoryStream& CGamePlayerProfile::GetFreePlaySave(int32_t position)
{
    if (position < 0 || position >= kMaxChapters)
        throw CException("CGamePlayerProfile::GetFreePlaySave() : FAILED : Invalid chapter index %d", position);
    return freePlaySaves[position];
}
