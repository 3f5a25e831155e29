#include "engine/core/format.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/common/screen_drawing.h"
#include "game/interface/chapter_map.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

#include <algorithm>

using namespace Engine;

namespace
{
constexpr float kInvisible = 0.001f;
constexpr float kMeasuringWidth = 1024;
constexpr float kTitleMargin = 100;
constexpr int kTitleRise = 6;
constexpr float kShortestName = 170;
constexpr float kPlateMargin = 75;
constexpr float kCountWidth = 40;
constexpr int kPlateDrop = 12;
constexpr CRect kNameInsets{28, 6, -12, 6};
constexpr CRect kCountBox{65, 0, 105, 40};
constexpr CPoint kBadgeOffset{91, 20};
constexpr float kOvershoot = 1.70158f;
constexpr Graphics::TextFlags kCentered = Graphics::TextFlag::Center | Graphics::TextFlag::VCenter;

/// Swings what lies in the rectangle in from twice its size.
CMatrix23 GetRevealTransform(const CRect& rect, float progress)
{
    const float rest = 1 - progress;
    const float swing = rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    const CVector2 center = rect.ToRectF().Center();
    return CMatrix23::Translation(center) * CMatrix23::Rotation(-swing / 2) * CMatrix23::Scaling(swing + 1, swing + 1) *
           CMatrix23::Translation(-center);
}

/// One frame of the map, in its passes from back to front.
class MapPainter
{
public:
    MapPainter(const CPartGame& game, CPlaceFile& place, std::vector<CChapterMapLocation>& locations, float alpha)
        : m_game(game), m_resources(game.GetResources()), m_place(place), m_locations(locations), m_alpha(alpha),
          m_list(game.GetGraphics()), m_text(m_list)
    {
        m_list.sortByTexture = false;
    }

    void Paint()
    {
        m_place.DrawLayer(m_place.GetLayer("bg"), 0, 0, m_alpha);
        DrawStory();
        ForEachObject("locations_pic", &MapPainter::DrawPicture);
        DrawOptionalLayer("bg2", m_alpha);
        DrawOptionalLayer("new_location", m_alpha);
        DrawTitle();
        m_text.SetFont(m_resources.fonts.medium);
        ForEachObject("names", &MapPainter::DrawPlate);
        ForEachObject("names", &MapPainter::DrawName);
        ForEachObject("names", &MapPainter::DrawCount);
        ForEachObject("locations", &MapPainter::DrawBadge);
        DrawOptionalLayer("tutorial", 1);
    }

private:
    void ForEachObject(std::string_view layer, void (MapPainter::*draw)(CChapterMapLocation&, CPlaceObjectNode&))
    {
        auto location = m_locations.begin();
        for (CPlaceObjectNode& object : m_place.GetLayer(layer).GetObjects())
            (this->*draw)(*location++, object);
        m_list.Flush();
    }

    void DrawOptionalLayer(std::string_view name, float alpha)
    {
        if (const CPlaceLayerNode* layer = m_place.FindLayer(name))
            m_place.DrawLayer(*layer, 0, 0, alpha);
    }

    /// The painted town changes with the story: a picture of the layer "story" shows while the thing that it is named
    /// after shows in its room.
    void DrawStory()
    {
        const CPlaceLayerNode* layer = m_place.FindLayer("story");
        if (!layer)
            return;
        for (CPlaceObjectNode& object : layer->GetObjects())
        {
            const CQuestObject* thing = m_game.GetQuestObjects().FindQuestObjectByName(object.GetName());
            if (thing && thing->IsVisible())
                object.AsSpriteObject().Draw(m_list, 0, 0, false, m_alpha);
        }
        m_list.Flush();
    }

    void DrawPicture(CChapterMapLocation& location, CPlaceObjectNode& object)
    {
        CPlaceSpriteNode& picture = object.AsSpriteObject();
        if (!location.enabled || location.GetHighlight() == 0)
            return;
        const float alpha = m_alpha * location.GetHighlight();
        if (picture.GetObject().GetTransformParent())
        {
            picture.Draw(m_list, 0, 0, false, alpha);
            return;
        }
        Graphics::DrawItem item = picture.GetDrawParams()->At(picture.GetBounds().Center());
        item.frame = 0;
        m_list.Draw(item.Centered().Colored(PackedWhiteWithAlpha(alpha)).WithFlags(Graphics::DrawFlag::SmoothBlend));
    }

    void DrawTitle()
    {
        const CString title = m_game.GetText(FormatString("CHAPTER%i_MAP_TITLE", m_game.GetChapterNumber() + 1));
        CRect box = m_place.GetLayer("title").GetObject("title").GetPixelRect();
        m_text.SetFont(m_resources.fonts.large);
        const float reach = m_text.MeasureText(title, kMeasuringWidth).x / 2 + kTitleMargin;
        DrawBar("map_title", Spread(box, reach, reach), m_alpha);
        box.Offset(0, -kTitleRise);
        DrawText(title, box, m_alpha);
        m_list.Flush();
    }

    void DrawPlate(CChapterMapLocation& location, CPlaceObjectNode& object)
    {
        location.label = {};
        if (!location.enabled && !location.complete)
            return;
        const float width = std::max(m_text.MeasureText(GetName(location), kMeasuringWidth).x, kShortestName);
        const float reach = width / 2 + kPlateMargin;
        location.label = Spread(object.GetPixelRect(), reach + kCountWidth, reach);
        location.label.Offset(0, kPlateDrop);
        DrawRevealed(location, location.label, [&](float alpha) {
            DrawBar(location.enabled ? "location_name" : "location_name_disabled", location.label, alpha);
            DrawBar("location_name_active", location.label, alpha * location.GetHighlight());
        });
    }

    void DrawName(CChapterMapLocation& location, CPlaceObjectNode& object)
    {
        if (!location.enabled && !location.complete)
            return;
        const CRect rect = object.GetPixelRect();
        const CRect box(rect.left + kNameInsets.left, rect.top + kNameInsets.top, rect.right + kNameInsets.right,
                        rect.bottom + kNameInsets.bottom);
        DrawRevealed(location, box, [&](float alpha) { DrawText(GetName(location), box, alpha); });
    }

    void DrawCount(CChapterMapLocation& location, CPlaceObjectNode&)
    {
        if (!location.enabled || location.complete)
            return;
        CRect box = kCountBox;
        box.Offset(location.label.TopLeft());
        DrawRevealed(location, box, [&](float alpha) { DrawText(FormatString("%02i", location.count), box, alpha); });
    }

    void DrawBadge(CChapterMapLocation& location, CPlaceObjectNode&)
    {
        const float grown = ClampUnit(location.completionTime);
        if (location.enabled || grown == 0)
            return;
        const float scale = (grown - 1) * (grown - 1) * ((grown - 1) * (kOvershoot + 1) + kOvershoot) + 1;
        m_list.DrawCenteredScaledXYAtColoredSmooth(m_resources.sprites.game->GetAnimSprite("complete"),
                                                   location.label.TopLeft() + kBadgeOffset, scale, scale,
                                                   PackedWhiteWithAlpha(grown * m_alpha));
    }

    template <class Drawing>
    void DrawRevealed(const CChapterMapLocation& location, const CRect& rect, const Drawing& draw)
    {
        const std::optional<float> progress = location.GetRevealProgress();
        const float alpha = m_alpha * ClampUnit(2 * progress.value_or(1));
        if (alpha <= kInvisible)
            return;
        if (!progress)
        {
            draw(alpha);
            return;
        }
        m_list.Flush();
        Graphics::CGraphics& graphics = m_list.GetGraphics();
        const ScopedTransform swinging(graphics,
                                       graphics.GetTransform2D().matrix * GetRevealTransform(rect, *progress));
        draw(alpha);
        m_list.Flush();
    }

    /// The rectangle's rows, reaching that far to either side of its middle.
    static CRect Spread(const CRect& rect, float toLeft, float toRight)
    {
        const auto middle = static_cast<float>((rect.left + rect.right) / 2);
        return {FloatToInt(middle - toLeft), rect.top, FloatToInt(middle + toRight), rect.bottom};
    }

    CString GetName(const CChapterMapLocation& location) const
    {
        return m_game.GetText(
            FormatString("CHAPTER%i_MAP_LOCATION%i", m_game.GetChapterNumber() + 1, location.GetLocationIndex()));
    }

    void DrawBar(std::string_view sprite, const CRect& rect, float alpha)
    {
        DrawThreeSliceBar(m_list, rect, {1, 1, 1, alpha}, m_resources.sprites.game->GetAnimSprite(sprite));
    }

    void DrawText(std::string_view text, const CRect& rect, float alpha)
    {
        const CRectF box = rect.ToRectF();
        m_text.color = PackedWhiteWithAlpha(alpha);
        m_text.LayoutInRect(text, box.left, box.top, box.right, box.bottom, kCentered, Graphics::DrawFlag::SmoothBlend);
    }

    const CPartGame& m_game;
    const ChapterResources& m_resources;
    CPlaceFile& m_place;
    std::vector<CChapterMapLocation>& m_locations;
    float m_alpha;
    Graphics::CDrawList m_list;
    Graphics::CTextObject m_text;
};
} // namespace

void CChapterMap::Draw()
{
    MapPainter(m_game, *m_place, m_locations, GetFade()).Paint();
}
