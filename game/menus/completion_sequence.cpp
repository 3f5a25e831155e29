#include "game/menus/completion_sequence.h"

#include "engine/sound/sound_part.h"
#include "game/common/game_player_profile.h"
#include "game/common/screen_drawing.h"
#include "game/menus/chapter_pictures.h"
#include "game/menus/menu_fade.h"
#include "game/menus/menu_scenes.h"
#include "game/menus/part_main_menu.h"

using Engine::CString;

namespace
{

constexpr std::string_view kZoomScene = "picture_zoom";
constexpr size_t kZoomInInterval = 0;
constexpr size_t kZoomOutInterval = 1;

} // namespace

void CompletionSequence::Start()
{
    m_running = true;
    Advance(Phase::ZoomIn);
}

void CompletionSequence::Advance(Phase phase)
{
    m_phase = phase;
    m_awaitedScene.reset();
}

void CompletionSequence::Update(CGamePlayerProfile& profile)
{
    if (m_menu.GetFade().IsRunning())
        return;
    if (m_awaitedScene && !m_menu.GetScenes().IsScenePlaying(*m_awaitedScene))
        FinishPhase(profile);
    if (!m_awaitedScene)
        m_awaitedScene = StartPhase();
}

CString CompletionSequence::StartPhase()
{
    MenuScenes& scenes = m_menu.GetScenes();
    const SelectorPlace& place = m_menu.GetSelectorPlace();
    const int32_t position = m_menu.GetPictures().GetCompletedPosition();
    if (m_phase == Phase::InsertPieces)
        return InsertPieces(position);
    if (m_phase == Phase::ZoomIn || m_phase == Phase::ZoomOut)
    {
        scenes.PlayInterval(place.GetFile(), kZoomScene, m_phase == Phase::ZoomIn ? kZoomInInterval : kZoomOutInterval);
        return kZoomScene;
    }

    const CString name = m_phase == Phase::MarkComplete ? place.GetCompleteSceneName(position) : "chain_off";
    scenes.PlayScene(place.GetFile(), name);
    return name;
}

CString CompletionSequence::InsertPieces(int32_t position) const
{
    const SelectorPlace& place = m_menu.GetSelectorPlace();
    const int32_t first = place.SumPieces(position) + 1;
    m_menu.GetSoundPart()->PlayFX("part_picture_put");
    for (int32_t piece = first; piece <= place.SumPieces(position + 1); ++piece)
        m_menu.GetScenes().PlayScene(place.GetFile(), SelectorPlace::GetInsertSceneName(piece));
    place.ShowChapterPieces(position, true, m_menu.GetApp().IsCollectorsEdition());
    return SelectorPlace::GetInsertSceneName(first);
}

void CompletionSequence::FinishPhase(CGamePlayerProfile& profile)
{
    const bool chainsDue =
        ChapterPictures::IsSecretWorldDue(profile) && !profile.gameCompleted && m_menu.GetApp().IsCollectorsEdition();
    if (m_phase < Phase::MarkComplete || (m_phase == Phase::MarkComplete && chainsDue))
    {
        Advance(static_cast<Phase>(static_cast<int>(m_phase) + 1));
    }
    // The ending plays once: a chapter finished again before the story is begun anew only comes home.
    else if (profile.IsGameComplete() && !profile.restartPending)
    {
        m_menu.GetFade().Depart(MenuFade::Departure::Ending);
        profile.restartPending = true;
    }
    else
    {
        m_running = false;
    }
}

void CompletionSequence::Draw() const
{
    if (!m_running || m_menu.GetFade().IsRunning())
        return;

    const MenuScenes& scenes = m_menu.GetScenes();
    float alpha = m_phase <= Phase::InsertPieces ? 1.0f : 0.0f;
    if (scenes.IsScenePlaying(kZoomScene))
    {
        const float progress = scenes.GetSceneProgress(kZoomScene);
        alpha = m_phase == Phase::ZoomIn ? progress : 1.0f - progress;
    }

    CPlaceFile& file = m_menu.GetSelectorPlace().GetFile();
    const ScopedDrawAlpha fading(m_menu.GetApp().GetGraphics(), alpha);
    file.DrawLayer(file.GetLayer("insert_pieces"));
}
