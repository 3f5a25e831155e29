#pragma once

#include "game/menus/selector_place.h"

class CGamePlayerProfile;

/// Shows a player's progress in the selector scene.
class ChapterPictures
{
public:
    ChapterPictures(IGameServices& app, SelectorPlace& place) : m_app(app), m_place(place) {}

    /// The position in the chapter order that the player has reached; at most the order's length.
    int32_t GetPosition() const { return m_position; }
    /// The position whose completion is being celebrated, -1 when there is none.
    int32_t GetCompletedPosition() const { return m_completedPosition; }

    /// Sets every object from the current profile; none counts as a new player. The picture holds the pieces of the
    /// completed chapters; after a chapter that has just been completed, that chapter's share is left for the
    /// completion sequence to bring in.
    void Refresh(bool chapterJustCompleted);

    /// Colours the current chapter's picture, once for each chapter.
    void Reveal(CGamePlayerProfile& profile);
    bool WasRevealedEarlier(const CGamePlayerProfile& profile) const;
    /// The sparks and the outline round the current chapter's picture.
    void StartGlow();
    void StopGlow();
    bool IsGlowing() const { return m_glowing; }

    /// Switches the free-play layer, with the marks of the chapters that have a save.
    void SetFreePlayLayer(bool show) const;
    /// From the story's look, at 0, to free play's.
    void BlendFreePlay(float share) const;
    void OnFreePlayEntered() const;
    void OnFreePlayLeft() const;

    /// Whether the story has reached the last chapter of the collector's edition, which is not yet finished.
    static bool IsSecretWorldDue(const CGamePlayerProfile& profile);
    /// Whether the last chapter of the collector's edition is still out of the player's reach.
    static bool IsSecretWorldLocked(const CGamePlayerProfile* profile);

private:
    void ResetChapters(const CGamePlayerProfile* profile) const;
    void RefreshSecretWorld(const CGamePlayerProfile* profile, bool chapterJustCompleted) const;
    int32_t FindCompletedPosition(const CGamePlayerProfile& profile) const;
    void ShowWovenPieces(const CGamePlayerProfile* profile) const;
    bool HasFreePlaySave(int32_t chapter) const;

    IGameServices& m_app;
    SelectorPlace& m_place;
    int32_t m_position = 0;
    int32_t m_completedPosition = -1;
    bool m_gameComplete = false;
    bool m_revealedThisVisit = false;
    bool m_glowing = false;
};
