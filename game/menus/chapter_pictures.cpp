#include "game/menus/chapter_pictures.h"

#include "game/common/game_player_profile.h"
#include "game/common/game_services.h"
#include "game/menus/menu_scenes.h"

using namespace Engine;

void ChapterPictures::Refresh(bool chapterJustCompleted)
{
    const CGamePlayerProfile* profile = m_app.GetCurrentProfile();
    const bool allHome = profile && profile->IsGameComplete();
    // Once its ending has played, a finished story is only shown, never celebrated again.
    m_gameComplete = allHome && !profile->restartPending;
    const int32_t lastPosition = m_place.GetChapterCount() - (m_gameComplete ? 1 : 0);
    m_position = profile ? std::clamp(profile->storyChapterIndex, 0, lastPosition) : 0;
    m_revealedThisVisit = false;

    ResetChapters(profile);
    CPlaceFile& file = m_place.GetFile();
    if (profile && profile->pictureRevealed)
        m_place.SetChapterPictureColoured(m_position, true);
    if (profile && profile->pictureBroken)
        MenuScenes::JumpSubSceneToEnd(file, "picture_break");

    // A chapter completed in free play restores nothing.
    const bool celebrate = m_gameComplete || (chapterJustCompleted && profile && !profile->freePlay);
    m_completedPosition = celebrate ? FindCompletedPosition(*profile) : -1;
    RefreshSecretWorld(profile, m_completedPosition >= 0);

    if (chapterJustCompleted)
    {
        MenuScenes::JumpSubSceneToEnd(file, "picture_break");
        MenuScenes::JumpSubSceneToEnd(file, "zoom");
    }
    if (m_completedPosition >= 0)
        m_place.ShowChapterComplete(m_completedPosition, true, 0.0f);
    ShowWovenPieces(profile);
    // While the last thread flies in the story's lines would send the player on; afterwards Play begins it again.
    m_place.ShowNotices(!allHome, allHome && !m_gameComplete);
}

int32_t ChapterPictures::FindCompletedPosition(const CGamePlayerProfile& profile) const
{
    // The story moves on by one position for each chapter finished, and stays at the last one; a chapter started from
    // the settings leaves the story elsewhere, but its end has recorded where it stood. Only a finished chapter's
    // thread is brought in.
    const int32_t recorded = profile.lastFinishedPosition;
    if (recorded >= 0 && recorded < m_place.GetChapterCount() && profile.IsChapterComplete(recorded))
        return recorded;
    const int32_t position = m_gameComplete ? m_position : m_position - 1;
    return profile.IsChapterComplete(position) ? position : -1;
}

void ChapterPictures::ResetChapters(const CGamePlayerProfile* profile) const
{
    CPlaceFile& file = m_place.GetFile();
    file.AnimateSubScene("picture_break", 0.0);
    file.AnimateSubScene("zoom", 0.0);
    for (int32_t piece = 1; piece <= m_place.SumPieces(m_place.GetChapterCount()); ++piece)
        file.AnimateSubScene(SelectorPlace::GetInsertSceneName(piece), 0.0);

    // The standard edition's order ends before the secret world, whose objects are switched off all the same.
    for (int32_t position = 0; position <= SelectorPlace::kSecretWorld; ++position)
    {
        const bool done = profile && position < m_place.GetChapterCount() && profile->IsChapterComplete(position);
        m_place.SetChapterGlow(position, false, true);
        m_place.ShowChapterStroke(position, false);
        m_place.ShowChapterComplete(position, done);
        m_place.SetChapterPictureColoured(position, done);
        m_place.ShowChapterPieces(position, false, true);
        m_place.ShowChapterPieces(position, false, false);
    }
}

bool ChapterPictures::IsSecretWorldDue(const CGamePlayerProfile& profile)
{
    // Played in turn the story reaches the secret world just when only it is left; a chapter started from the settings
    // leaves earlier ones unfinished, and the frame that glitters must open all the same.
    return profile.IsOnlyLastChapterLeft() || (profile.storyChapterIndex >= SelectorPlace::kSecretWorld &&
                                               !profile.IsChapterComplete(SelectorPlace::kSecretWorld));
}

bool ChapterPictures::IsSecretWorldLocked(const CGamePlayerProfile* profile)
{
    // Played out of turn, its chapter may be finished before the others: a finished painting wears no chains.
    return !profile || (!IsSecretWorldDue(*profile) && !profile->gameCompleted &&
                        !profile->IsChapterComplete(SelectorPlace::kSecretWorld));
}

void ChapterPictures::RefreshSecretWorld(const CGamePlayerProfile* profile, bool chapterJustCompleted) const
{
    // Once the game has been completed the chains stay off, and nothing would play to take them off again.
    const bool hasChains = m_app.IsCollectorsEdition() && !m_gameComplete && !(profile && profile->gameCompleted);
    // The chains come off when the chapter before the secret world is celebrated, not when the secret world itself,
    // played out of turn, is.
    const bool chainsComeOff = chapterJustCompleted && profile && IsSecretWorldDue(*profile);
    m_place.ShowSecretWorldScenes(hasChains && IsSecretWorldLocked(profile), hasChains && chainsComeOff);
}

void ChapterPictures::ShowWovenPieces(const CGamePlayerProfile* profile) const
{
    // The picture follows what was finished rather than how far the story has gone: the two differ only where the
    // settings started a chapter out of turn, and then a thread once brought home stays in.
    CPlaceFile& file = m_place.GetFile();
    for (int32_t position = 0; position < m_place.GetChapterCount(); ++position)
    {
        if (!profile || !profile->IsChapterComplete(position) || position == m_completedPosition)
            continue;
        MenuScenes::JumpSubSceneToEnd(file, m_place.GetCompleteSceneName(position));
        for (int32_t piece = m_place.SumPieces(position) + 1; piece <= m_place.SumPieces(position + 1); ++piece)
            MenuScenes::JumpSubSceneToEnd(file, SelectorPlace::GetInsertSceneName(piece));
        m_place.ShowChapterPieces(position, true, m_app.IsCollectorsEdition());
    }
}

void ChapterPictures::Reveal(CGamePlayerProfile& profile)
{
    if (std::exchange(profile.pictureRevealed, true))
        return;
    m_revealedThisVisit = true;
    m_place.SetChapterPictureColoured(m_position, true);
}

bool ChapterPictures::WasRevealedEarlier(const CGamePlayerProfile& profile) const
{
    return profile.pictureRevealed && !m_revealedThisVisit;
}

void ChapterPictures::StartGlow()
{
    m_glowing = true;
    m_place.SetChapterGlow(m_position, true, false);
    m_place.ShowChapterStroke(m_position, true);
}

void ChapterPictures::StopGlow()
{
    m_glowing = false;
    m_place.SetChapterGlow(m_position, false, false);
}

bool ChapterPictures::HasFreePlaySave(int32_t chapter) const
{
    CGamePlayerProfile* profile = m_app.GetCurrentProfile();
    const int32_t position = m_app.GetChapterPosition(chapter) - 1;
    return profile && position >= 0 && profile->GetFreePlaySave(position).Size() > 0;
}

void ChapterPictures::SetFreePlayLayer(bool show) const
{
    m_place.SetFreePlayAlpha(show ? 1.0f : 0.0f);

    constexpr std::string_view kSavePrefix = "save";
    const CPlaceLayerNode& layer = m_place.GetFreePlayLayer();
    for (auto objects = layer.GetObjectIterator(); objects.Next();)
    {
        const CString& name = objects.GetCurrent().GetName();
        if (EqualsNoCase(name.AsView().substr(0, kSavePrefix.size()), kSavePrefix))
            objects.GetCurrent().SetHidden(!HasFreePlaySave(name[kSavePrefix.size()] - '1'));
    }
    layer.GetObject("shine").SetHidden(!m_app.IsCollectorsEdition());
    layer.GetObject("shine_non_ce").SetHidden(m_app.IsCollectorsEdition());
}

void ChapterPictures::BlendFreePlay(float share) const
{
    m_place.SetFreePlayAlpha(share);
    m_place.SetCompleteMarksAlpha(1.0f - share);
}

void ChapterPictures::OnFreePlayEntered() const
{
    BlendFreePlay(1.0f);
    m_place.ShowSecretWorldScenes(false, false);
}

void ChapterPictures::OnFreePlayLeft() const
{
    BlendFreePlay(0.0f);
    if (m_app.IsCollectorsEdition())
        m_place.ShowSecretWorldScenes(IsSecretWorldLocked(m_app.GetCurrentProfile()), false);
}
