#include "game/menus/selector_place.h"

#include "engine/core/color.h"
#include "engine/core/format.h"
#include "game/common/game_services.h"
#include "game/menus/main_menu_resources.h"
#include "game/menus/menu_view.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_glim_node.h"
#include "sdk/place/place_sprite_node.h"

#include <algorithm>
#include <limits>
#include <numeric>

using namespace Engine;

namespace
{

constexpr const char* kStrokeName = "chapter_%i_stroke";

CPlaceObjectNode* FindGroup(const CPlaceLayerNode& layer, std::string_view name)
{
    CPlaceObjectNode* node = layer.FindObject(name);
    return node && node->IsGroup() ? node : nullptr;
}

CPlaceObjectNode* FindPieces(const CPlaceLayerNode& layer, int32_t position, bool collectorsEdition)
{
    return FindGroup(layer, FormatString("chapter%i_pieces%s", position + 1, collectorsEdition ? "" : "_non_ce"));
}

} // namespace

SelectorPlace::SelectorPlace(IGameServices& app, const CMainMenuResources& files)
    : m_app(app), m_file(*files.selector), m_picture(m_file.GetLayer("zoom")), m_freePlay(m_file.GetLayer("freemode")),
      m_completeMark(files.selectorSprites->GetAnimSprite("complete")),
      m_focus(m_picture.GetObject("focus")), m_storyNotices{&m_picture.GetObject("before"),
                                                            &m_picture.GetObject("after")},
      m_wholeWeaveNotice(m_picture.GetObject("home"))
{
    m_picture.GetObject("CE").SetHidden(!app.IsCollectorsEdition());
    for (int32_t position = 0; position < std::ssize(app.GetChapterOrder()); ++position)
    {
        const CPlaceObjectNode* pieces = FindPieces(m_picture, position, app.IsCollectorsEdition());
        m_pieceCounts.push_back(pieces ? pieces->GetChildren().GetCount() : 0);
    }
    while (const CPlaceObjectNode* frame = m_picture.FindObject(FormatString("frame %d", m_frames.size())))
        m_frames.push_back(frame);
    for (const char* name : {"before", "after", "home"})
    {
        CPlaceObjectNode& notice = m_picture.GetObject(name);
        m_notices.emplace_back(&notice, notice.GetTransform().position.y);
    }
    for (const char* name : {"shine", "shine_non_ce"})
    {
        CPlaceObjectNode& notice = m_freePlay.GetObject(name);
        m_freePlayNotices.emplace_back(&notice, notice.GetTransform().position.y);
    }
}

int32_t SelectorPlace::GetChapterNumber(int32_t position) const
{
    return m_app.GetChapterAt(position) + 1;
}

CPlaceLayerNode& SelectorPlace::GetDoorLayer(int32_t position) const
{
    return m_file.GetLayer(FormatString("chapter%d", GetChapterNumber(position)));
}

CPlaceObjectNode* SelectorPlace::FindChapterGroup(const CPlaceLayerNode& layer, int32_t position) const
{
    return FindGroup(layer, FormatString("chapter_%i", GetChapterNumber(position)));
}

CPlaceObjectNode* SelectorPlace::FindChapterPart(int32_t position, const char* nameFormat) const
{
    const CPlaceObjectNode* group = FindChapterGroup(m_picture, position);
    return group ? &FindPlaceGroupChild(*group, FormatString(nameFormat, GetChapterNumber(position))) : nullptr;
}

CPlaceObjectNode* SelectorPlace::FindStroke(int32_t position) const
{
    return FindChapterPart(position, kStrokeName);
}

CPlaceObjectNode* SelectorPlace::FindFreePlayStroke(int32_t position) const
{
    const CPlaceObjectNode* group = FindChapterGroup(m_freePlay, position);
    return group ? group->FindChild(FormatString(kStrokeName, GetChapterNumber(position))) : nullptr;
}

int32_t SelectorPlace::SumPieces(int32_t position) const
{
    return std::accumulate(m_pieceCounts.begin(), m_pieceCounts.begin() + std::clamp(position, 0, GetChapterCount()),
                           0);
}

CString SelectorPlace::GetInsertSceneName(int32_t piece)
{
    return FormatString("insert_pieces%i", piece);
}

CString SelectorPlace::GetCompleteSceneName(int32_t position) const
{
    return FormatString("complete_%i", GetChapterNumber(position));
}

void SelectorPlace::ShowChapterPieces(int32_t position, bool show, bool collectorsEdition) const
{
    const CPlaceObjectNode* pieces = FindPieces(m_picture, position, collectorsEdition);
    if (!pieces)
        return;
    pieces->SetHidden(!show);
    for (const CPlaceObjectNode& piece : pieces->GetChildren())
        piece.SetHidden(!show);
}

void SelectorPlace::ShowChapterComplete(int32_t position, bool show, float alpha) const
{
    const CPlaceObjectNode* mark = FindChapterPart(position, "chapter_%i_complete");
    if (!mark)
        return;
    mark->SetHidden(!show);
    if (show)
        mark->GetObject().SetColor(CColor{1.0f, 1.0f, 1.0f, alpha});
}

void SelectorPlace::SetChapterPictureColoured(int32_t position, bool coloured) const
{
    if (CPlaceObjectNode* picture = FindChapterPart(position, "pic_%i"))
        picture->AsSpriteObject().SetFrame(coloured ? 1 : 0);
}

void SelectorPlace::ShowChapterStroke(int32_t position, bool show) const
{
    if (const CPlaceObjectNode* stroke = FindStroke(position))
        stroke->SetHidden(!show);
}

void SelectorPlace::SetChapterGlow(int32_t position, bool on, bool hideWhenOff) const
{
    for (const char* name : {"chapter%i_emitter", "chapter_%i_picture_shine"})
    {
        CPlaceObjectNode* emitter = FindChapterPart(position, name);
        if (!emitter)
            continue;
        emitter->AsGlimObject().SetEmitting(on);
        if (on || hideWhenOff)
            emitter->SetHidden(!on);
    }
}

void SelectorPlace::ShowSecretWorldScenes(bool locked, bool unlocking) const
{
    if (const CPlaceObjectNode* group = FindGroup(m_picture, "chapter_6"))
    {
        FindPlaceGroupChild(*group, "pic_6_main_scene").SetHidden(!locked);
        FindPlaceGroupChild(*group, "pic_6_lock_off_scene").SetHidden(!unlocking);
    }
}

void SelectorPlace::ShowNotices(bool story, bool wholeWeave) const
{
    for (const CPlaceObjectNode* notice : m_storyNotices)
        notice->SetHidden(!story);
    m_wholeWeaveNotice.SetHidden(!wholeWeave);
}

void SelectorPlace::LowerNotices(float below, float storyShare, float freePlayShare) const
{
    const auto height = static_cast<float>(m_file.GetHeight());
    LowerLines(m_notices, below, storyShare, height);
    LowerLines(m_freePlayNotices, below, freePlayShare, height);
}

void SelectorPlace::LowerLines(const Notices& lines, float below, float share, float sceneHeight)
{
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();
    for (const auto& [notice, restY] : lines)
    {
        notice->GetTransform().position.y = restY;
        const CRectF bounds = notice->GetWorldBounds();
        top = std::min(top, bounds.top);
        bottom = std::max(bottom, bounds.bottom);
    }
    const float room = std::max(0.0f, sceneHeight - bottom);
    const float down = share * std::clamp(below - top, 0.0f, room);
    for (const auto& [notice, restY] : lines)
        notice->GetTransform().position.y = restY + down;
}

std::vector<CRectF> SelectorPlace::GetShownNoticeBounds() const
{
    std::vector<CRectF> bounds;
    for (const auto& [notice, restY] : m_notices)
    {
        if (!notice->IsHidden())
            bounds.push_back(notice->GetWorldBounds());
    }
    return bounds;
}

void SelectorPlace::KeepFramesOnScreen(const MenuView& view) const
{
    CVector3& zoom = m_focus.GetTransform().scale;
    if (m_frames.empty() || (zoom.x <= 1.0f && zoom.y <= 1.0f))
        return;
    CRectF frames = m_frames.front()->GetWorldBounds();
    for (const CPlaceObjectNode* frame : m_frames)
    {
        frames.Include(frame->GetWorldBounds().TopLeft());
        frames.Include(frame->GetWorldBounds().BottomRight());
    }
    const float room = view.RoomToGrow(frames, m_focus.GetWorldAnchor());
    if (room < 1.0f)
        zoom = {std::max(zoom.x * room, 1.0f), std::max(zoom.y * room, 1.0f), zoom.z};
}

void SelectorPlace::DrawPicture(float storyShare, bool wholeWeaveLine) const
{
    // The scenes that break the picture hand the story's lines over from one to the other through their opacity, so
    // the share tempers it only while they are drawn.
    std::array<CColor, std::tuple_size_v<decltype(m_storyNotices)>> given;
    for (size_t index = 0; index < given.size(); ++index)
    {
        PlaceSDK::CPlaceObject& notice = m_storyNotices[index]->GetObject();
        given[index] = notice.GetColor();
        notice.SetColor(CColor{given[index].r, given[index].g, given[index].b, given[index].a * storyShare});
    }
    const bool wholeWeaveHidden = m_wholeWeaveNotice.IsHidden();
    m_wholeWeaveNotice.SetHidden(wholeWeaveHidden || !wholeWeaveLine);
    m_file.DrawLayer(m_picture);
    m_wholeWeaveNotice.SetHidden(wholeWeaveHidden);
    for (size_t index = 0; index < given.size(); ++index)
        m_storyNotices[index]->GetObject().SetColor(given[index]);
}

void SelectorPlace::SetFreePlayAlpha(float alpha) const
{
    for (auto objects = m_freePlay.GetObjectIterator(); objects.Next();)
        objects.GetCurrent().SetAlpha(alpha);
}

void SelectorPlace::SetCompleteMarksAlpha(float alpha) const
{
    for (auto objects = m_picture.GetObjectIterator(); objects.Next();)
    {
        CPlaceObjectNode& node = *objects.GetCurrent().GetNode();
        const Graphics::CDrawParams* sprite = node.IsSprite() ? node.AsSpriteObject().GetDrawParams() : nullptr;
        if (sprite && sprite->GetAnimSprite() == m_completeMark.GetAnimSprite())
            node.SetAlpha(alpha);
    }
}
