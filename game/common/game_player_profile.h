#pragma once

#include "engine/core/player_profiles.h"
#include "engine/core/stream.h"

#include <array>
#include <span>

/// One player's progress, saved chapters and choices. A "position" is an index into the chapter order.
class CGamePlayerProfile final : public Engine::CStdGamePlayerProfile
{
public:
    static constexpr int32_t kMaxChapters = 6;
    static constexpr size_t kTrophyBits = 32;

    /// The standard edition has one chapter less.
    explicit CGamePlayerProfile(int32_t chapterCount = kMaxChapters);

    /// Null for null.
    static CGamePlayerProfile* Cast(Engine::CStdGamePlayerProfile* profile);

    /// Reading throws CException for a count that the bytes left cannot hold.
    void Serialize(Engine::CArchive& archive, int32_t version) override;

    /// Marks every position that holds this chapter number.
    void SetChapterComplete(int32_t chapter, std::span<const int32_t> chapterOrder);
    /// A position outside the list is ignored, and is not complete.
    void MarkChapterComplete(int32_t position);
    bool IsChapterComplete(int32_t position) const;
    /// Every position is complete now; see also `gameCompleted`.
    bool IsGameComplete() const;
    bool IsOnlyLastChapterLeft() const;
    /// Back to the first chapter. Crystals, trophies, the mode, the hint flags and the saves stay.
    void ResetProgress();

    /// The position being played, in free play or in the story; never negative.
    int32_t GetPlayedPosition() const;
    /// The save of the game being played. Throws CException in free play at a position that has none.
    Engine::CMemoryStream& GetCurrentSave();
    Engine::CMemoryStream& GetFreePlaySave(int32_t position);

    /// The story chapter in progress; empty when there is none.
    Engine::CMemoryStream storySave;
    std::array<Engine::CMemoryStream, kMaxChapters> freePlaySaves;

    /// The position of the story chapter to play next.
    int32_t storyChapterIndex = 0;
    /// Not 0 for each completed position.
    std::vector<int32_t> completionFlags;
    /// The coins that buy trophies.
    int32_t crystals = 0;
    std::vector<bool> trophies = std::vector<bool>(kTrophyBits);

    /// For the main menu's trophy and profile dialogs.
    bool firstFlag = true;
    /// A chapter has a tutorial only while this is clear, and its save depends on that.
    bool tutorialOff = false;
    /// The ending has played. The gallery then shows every thread at home, and the progress is reset only once the
    /// player chooses to play the story again.
    bool restartPending = false;
    /// Every chapter has been completed once, which unlocks free play for good.
    bool gameCompleted = false;
    bool pictureBroken = false;
    bool pictureRevealed = false;
    bool backHintShown = true;
    bool classicHintShown = false;
    bool gameModeChosen = false;
    bool expert = false;

    // These are not saved.
    bool freePlay = false;
    int32_t freePlayChapterIndex = 0;
    /// The position of the story chapter finished last since the program started, -1 for none: the one that the menu
    /// celebrates next. The settings can start any chapter, so it need not be the one before `storyChapterIndex`.
    int32_t lastFinishedPosition = -1;

private:
    void SerializeCompletionFlags(Engine::CArchive& archive);
    void SerializeTrophies(Engine::CArchive& archive);
};
