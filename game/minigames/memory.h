#pragma once

#include "game/minigames/memory_lamp.h"
#include "game/minigames/mini_game_base.h"

/// A row of lamps plays a tune, and the player repeats it; each round has a longer one. After a wrong note the round's
/// tune is played again.
class CMiniGameMemory final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    bool IsPlayersTurn() const { return m_turn == Turn::Player; }
    bool IsWaitingForAClick() const { return m_turn == Turn::Ready; }
    const std::vector<CMemoryLamp>& GetLamps() const { return m_lamps; }
    /// Before a round, how many lamps it has: "Now 5 lamps", or after a slip "Again: 4 lamps". Empty before the first;
    /// a new round's stands until the click that begins its tune.
    const Engine::CString& GetAnnouncement() const { return m_announcement; }
    /// From 0 to 1; 0 while any lamp plays.
    float GetAnnouncementAlpha() const;
    /// Where the count stands, plate and all, in the coordinates of the place: on its point "caption", below the ropes,
    /// and within the board.
    Engine::CRectF GetAnnouncementPlate() const;

private:
    /// Each note is the index of a lamp.
    using CMemorySequence = std::vector<int32_t>;

    enum class Turn
    {
        /// Before a round's tune, which a click on the board begins, as the line asks: a tune that began by itself
        /// would play to a player who is still reading the line, or looking away. Only a slip's tune comes again by
        /// itself, to a player whose eyes are on the ropes.
        Ready,
        Player,
        StartPlaying,
        Playing,
        Done,
        Pause,
    };

    enum class SequenceType
    {
        /// Each round adds a note to the last one's tune.
        Growing = 0,
        Fresh = 1,
        /// Note by note in the tuning values.
        Given = 2,
    };

    void BuildSequences();
    CMemorySequence DrawNotes(int32_t count) const;
    CMemorySequence ReadNotes(int32_t iteration) const;

    void StepTurn(double dt);
    bool WasClickedInFrame() const;
    /// `late` is how long ago the tune was due to begin.
    void PlaySequence(float late);
    void FollowPlayback();
    void StepLamp(int32_t index);
    void HandleClick();
    void PullCord(int32_t index);
    bool CheckNote(int32_t index);
    /// In the dark, with the round's count: then the tune plays, or, for a new round, waits for a click.
    void Pause(std::string_view announcementID, bool untilAClick);
    void PlayNoteSound(int32_t index) const;
    void ShowTurnOnLine();
    /// Of the count's lines, for its plate to fit across the board.
    float AnnouncementWidth() const;

    std::vector<CMemoryLamp> m_lamps;
    /// What the lamps light, dim and flash by: the frame's time, but for a tune held under the hint's balloon or the
    /// frame's menu.
    CMemoryLamp::Timeline m_lampClock;
    std::vector<CMemorySequence> m_sequences;
    Engine::CRefPointer<Particles::CGlimFile> m_effects;
    Engine::CRect m_clip;

    Turn m_turn = Turn::Ready;
    size_t m_iteration = 0;
    /// In the round's tune: of the note being played, and of the one expected from the player.
    size_t m_playIndex = 0;
    size_t m_position = 0;
    float m_pauseSeconds = 0;
    bool m_pauseUntilAClick = false;
    /// From a wrong pull until the round is won: the tune that plays is the slip's.
    bool m_slipped = false;
    /// Those of the frame's line, which ask for the click that begins a round.
    Engine::CString m_openingWords;
    Engine::CString m_announcement;
};
