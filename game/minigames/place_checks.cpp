#include "game/minigames/place_checks.h"

#include "engine/core/exception.h"

using namespace Engine;

void PlaceChecks::Require(bool holds, std::string_view fault) const
{
    if (!holds)
        throw CException("Mini-game place file '%s' : %s", m_place.GetName(), fault);
}

void PlaceChecks::RequireCount(std::string_view owner, const char* things, int count, int minCount) const
{
    Require(count >= minCount, FormatString("'%s' has %d %s, needs %d", owner, count, things, minCount));
}

int32_t PlaceChecks::InRange(std::string_view name, int32_t value, int32_t min, int32_t max) const
{
    Require(min <= value && value <= max, FormatString("'%s' is %d, must be from %d to %d", name, value, min, max));
    return value;
}

CPlaceLayerNode& PlaceChecks::Layer(std::string_view name, int minObjects) const
{
    CPlaceLayerNode& layer = m_place.GetLayer(name);
    RequireCount(name, "objects", layer.GetObjects().GetCount(), minObjects);
    return layer;
}

CPlaceObjectNode& PlaceChecks::Object(std::string_view layer, std::string_view name) const
{
    return Layer(layer).GetObject(name);
}

CPlaceObjectNode& PlaceChecks::ObjectAt(std::string_view layer, int index) const
{
    return Layer(layer, index + 1).GetObjects()[index];
}

CRect PlaceChecks::Rect(std::string_view layer, std::string_view name, RectSize size) const
{
    const CRect rect = Object(layer, name).GetPixelRect();
    if (size == RectSize::NonEmpty)
        Require(!rect.IsEmpty(), FormatString("'%s' in layer '%s' has no size", name, layer));
    return rect;
}

CPlaceSpriteNode& PlaceChecks::Sprite(CPlaceObjectNode& object, SpriteNeeds needs) const
{
    CPlaceSpriteNode& sprite = object.AsSpriteObject();
    if (needs.drawParams)
        Require(sprite.GetDrawParams() != nullptr, FormatString("'%s' is not a sprite", object.GetName()));
    RequireCount(object.GetName(), "frames", sprite.GetFrameCount(), needs.minFrames);
    return sprite;
}

CPlaceSpriteNode& PlaceChecks::Sprite(std::string_view layer, std::string_view name, SpriteNeeds needs) const
{
    return Sprite(Object(layer, name), needs);
}

PlaceNodeList PlaceChecks::Children(CPlaceObjectNode& group, int minCount) const
{
    group.AsGroup();
    RequireCount(group.GetName(), "objects", group.GetChildren().GetCount(), minCount);
    return group.GetChildren();
}

std::vector<CVector2> PlaceChecks::Points(const CPlaceObjectNode& object, int minCount) const
{
    const int count = object.GetPointPropertyCount();
    RequireCount(object.GetName(), "points", count, minCount);
    std::vector<CVector2> points;
    for (int index = 0; index < count; ++index)
        points.push_back(object.GetPointProperty(index));
    return points;
}

CSpline PlaceChecks::Curve(const CPlaceObjectNode& object, int minPoints) const
{
    CSpline curve = object.GetWorldSpline();
    RequireCount(object.GetName(), "outline points", curve.GetPointCount(), minPoints);
    curve.BuildLengthTable();
    return curve;
}
