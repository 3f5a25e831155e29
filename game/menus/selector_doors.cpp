#include "game/menus/selector_doors.h"

#include "engine/sound/sound_part.h"
#include "game/common/game_player_profile.h"
#include "game/menus/main_menu_resources.h"
#include "game/menus/menu_fade.h"
#include "game/menus/menu_view.h"
#include "game/menus/part_main_menu.h"
#include "game/menus/selector_place.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;

namespace
{

constexpr double kMoveSeconds = 1.0;
constexpr float kStrokeFadeSpeed = 2.0f;
/// By how many of its sizes the border grows as the player steps through it.
constexpr float kBorderGrowth = 2.0f;

/// Takes the box part of the way to that size, and its centre to that point.
CMatrix23 GrowBox(const CRectF& box, CVector2 size, CVector2 center, float progress, float extraScale = 1.0f)
{
    const auto scale = [&](float from, float to) {
        return extraScale * (1.0f - progress + progress * (from > 0.0f ? to / from : 1.0f));
    };
    return CMatrix23::Translation(center) *
           CMatrix23::Scaling(scale(box.Width(), size.x), scale(box.Height(), size.y)) *
           CMatrix23::Translation(-box.Center());
}

} // namespace

void SelectorDoors::BuildFreePlayDoors()
{
    for (int32_t position = 0; position < m_menu.GetSelectorPlace().GetChapterCount(); ++position)
    {
        m_freePlayDoors.push_back(CreateDoor(position, true));
        m_freePlayDoors.back()->SetHighlightObject(m_menu.GetSelectorPlace().FindFreePlayStroke(position));
        UpdateDoorTransform(*m_freePlayDoors.back());
    }
}

CRefPointer<CErasableLayer> SelectorDoors::CreateDoor(int32_t position, bool complete) const
{
    IGameServices& app = m_menu.GetApp();
    const CMainMenuResources& files = m_menu.GetFiles();
    const CErasableLayer::Options options{
        .completePercent = app.GetTuning().GetFloat("selector_door_complete_persent"),
        .viewOnly = complete,
        .buildNow = !complete,
    };
    auto door = MakeRef<CErasableLayer>(app, files.selectorSprites->GetAnimSprite("brush"),
                                        m_menu.GetSelectorPlace().GetDoorLayer(position), options);
    door->SetOwnerTag(position);
    door->SetParticleFile(files.selectorParticles.Get());
    return door;
}

void SelectorDoors::BuildCurrentDoor(int32_t position)
{
    CGamePlayerProfile* profile = m_menu.GetApp().GetCurrentProfile();
    m_current = CreateDoor(position, profile && profile->storySave.Size() > 0);
    m_stroke = m_menu.GetSelectorPlace().FindStroke(position);
}

CErasableLayer* SelectorDoors::FindFreePlayDoorAt(CVector2 point) const
{
    CErasableLayer* found = nullptr;
    for (const auto& door : m_freePlayDoors)
    {
        if (door->HitTest(point))
            found = door.Get();
    }
    return found;
}

void SelectorDoors::Open()
{
    m_menu.GetSoundPart()->PlayFX("zoom");
    MoveTo(1.0f);
}

void SelectorDoors::Close()
{
    MoveTo(0.0f);
}

void SelectorDoors::MoveTo(float progress)
{
    m_tween = MakeTween(m_menu.GetTimeline(), m_progress, progress, 0.0, kMoveSeconds, 1.0, 1.0);
}

void SelectorDoors::Paint(CVector2 point, bool buttonDown)
{
    if (!m_current)
        return;
    const bool wasPainting = std::exchange(m_painting, IsOpen() && buttonDown && !m_current->IsComplete());
    if (!m_painting)
    {
        m_current->EndStroke();
        if (wasPainting)
            m_current->StopDust();
        return;
    }

    m_current->EraseAt(point.x, point.y, m_menu.GetTimeline()->GetElapsed());
    Sound::CSoundPart& sounds = *m_menu.GetSoundPart();
    if (!sounds.IsFXPlaying("portal_paint"))
        sounds.PlayFX("portal_paint");
}

void SelectorDoors::CompleteOpenDoor()
{
    if (m_current && IsOpen())
        m_current->SetComplete();
}

void SelectorDoors::FadeStroke(bool glowing, double dt)
{
    m_strokeAlpha =
        ClampUnit(m_strokeAlpha + (glowing ? kStrokeFadeSpeed : -kStrokeFadeSpeed) * static_cast<float>(dt));
    if (m_stroke)
        m_stroke->SetAlpha(m_strokeAlpha);
}

void SelectorDoors::ResetStroke()
{
    m_strokeAlpha = 0.0f;
}

void SelectorDoors::Update(bool freePlay, const CErasableLayer* hovered, double dt)
{
    if (m_tween)
        UpdateMotion(freePlay);
    UpdateTransforms();

    if (!freePlay)
    {
        if (m_current)
            m_current->Update(dt);
        return;
    }
    for (const auto& door : m_freePlayDoors)
    {
        door->Update(dt);
        door->FadeHighlight(door == hovered && IsClosed(), dt);
    }
}

void SelectorDoors::UpdateMotion(bool freePlay)
{
    m_progress = m_tween->GetValue();
    if (m_tween->IsFinished())
        m_tween.Reset();

    const SelectorPlace& place = m_menu.GetSelectorPlace();
    // Nothing stands over or beside the enlarged painting: the marks of the finished chapters fade as it opens.
    if (!freePlay)
        place.SetCompleteMarksAlpha(1.0f - m_progress);
    CErasableLayer* door = freePlay ? m_choice : m_current.Get();
    if (!door)
        return;
    door->SetAlphaFactor(m_progress);
    const CPlaceLayerNode& layer = freePlay ? place.GetFreePlayLayer() : place.GetPictureLayer();
    if (const CPlaceObjectNode* group = place.FindChapterGroup(layer, door->GetOwnerTag()))
        FadeChapterPicture(*group);
}

void SelectorDoors::FadeChapterPicture(const CPlaceObjectNode& group) const
{
    const float alpha = 1.0f - m_progress;
    for (const CPlaceObjectNode& child : group.GetChildren())
    {
        if (&child == m_stroke)
            child.SetAlpha(alpha * m_strokeAlpha);
        else if (child.IsEmitter())
            child.SetAlpha(alpha * alpha);
        else if (child.GetName().Find("Mesh") < 0)
            child.SetAlpha(alpha);
    }
}

void SelectorDoors::UpdateTransforms()
{
    if (m_current)
        UpdateDoorTransform(*m_current);
    for (const auto& door : m_freePlayDoors)
        UpdateDoorTransform(*door);

    // The lines under the tapestry step down below the enlarged painting, so that both can still be read. In free play
    // they stay under the free-play layer, whose own line steps down instead, to stand below a painting that waits
    // there for a second click.
    if (const CErasableLayer* open = m_choice ? m_choice : m_current.Get())
    {
        const CPlaceFile& file = m_menu.GetSelectorPlace().GetFile();
        const float openBottom = (static_cast<float>(file.GetHeight()) + GetOpenSize(*open).y) / 2;
        m_menu.GetSelectorPlace().LowerNotices(openBottom, m_choice ? 0.0f : m_progress, m_choice ? m_progress : 0.0f);
    }
}

CVector2 SelectorDoors::GetOpenSize(const CErasableLayer& door) const
{
    const CPlaceSpriteNode& border = door.GetLayer().GetObject("door_border").AsSpriteObject();
    return m_menu.GetView().SizeToScene(border.GetDrawParams()->GetFrameSize().ToVector2());
}

void SelectorDoors::UpdateDoorTransform(CErasableLayer& door) const
{
    const MenuView& view = m_menu.GetView();
    const MenuFade& fade = m_menu.GetFade();
    const CPlaceFile& file = m_menu.GetSelectorPlace().GetFile();
    const CPlaceSpriteNode& border = door.GetLayer().GetObject("door_border").AsSpriteObject();

    const CVector2 sceneCenter = CPoint(file.GetWidth(), file.GetHeight()).ToVector2() / 2;
    const CVector2 center = door.GetFrameRect().Center() * (1.0f - m_progress) + sceneCenter * m_progress;
    const CVector2 openSize = GetOpenSize(door);
    const bool entering = fade.GetDeparture() == MenuFade::Departure::Chapter && fade.IsRunning();
    const float borderScale = entering ? 1.0f + kBorderGrowth * fade.GetOpacity() : 1.0f;
    door.SetTransforms(view.GetTransform() * GrowBox(door.GetFrameRect(), openSize, center, m_progress),
                       view.GetTransform() * GrowBox(border.GetBounds(), openSize, center, m_progress, borderScale));
}

void SelectorDoors::Draw() const
{
    if (CErasableLayer* door = m_choice ? m_choice : m_current.Get())
        door->Draw();
}
