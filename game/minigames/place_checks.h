#pragma once

#include "engine/geometry/rect.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

/// The lookups that a mini-game makes in its `Start`. Whatever is missing, too short or of the wrong kind throws
/// Engine::CException with its name and the file's, so that the game need not test anything while it runs.
class PlaceChecks
{
public:
    explicit PlaceChecks(const CPlaceFile& place) : m_place(place) {}

    CPlaceLayerNode& Layer(std::string_view name, int minObjects = 0) const;
    CPlaceObjectNode& Object(std::string_view layer, std::string_view name) const;
    CPlaceObjectNode& ObjectAt(std::string_view layer, int index) const;
    /// The pixel rectangle of an object, which must not be empty.
    Engine::CRect Rect(std::string_view layer, std::string_view name) const;

    /// Its `GetDrawParams()` is not null.
    CPlaceSpriteNode& Sprite(CPlaceObjectNode& object, int minFrames = 1) const;
    CPlaceSpriteNode& Sprite(std::string_view layer, std::string_view name, int minFrames = 1) const;
    CPlaceSpriteNode& SpriteAt(std::string_view layer, int index) const { return Sprite(ObjectAt(layer, index)); }

    PlaceNodeList Children(const CPlaceObjectNode& group, int minCount = 1) const;
    /// The point properties in the order of their names, in the parent's space.
    std::vector<Engine::CVector2> Points(const CPlaceObjectNode& object, int minCount) const;
    /// The mask or curve in the space of the file, with its length table built.
    Engine::CSpline Curve(const CPlaceObjectNode& object, int minPoints = 2) const;

    /// For every other rule; `fault` says what is wrong when it does not hold.
    void Require(bool holds, std::string_view fault) const;
    /// Returns the value, a count, index or divisor called `name`, when it lies within the limits, both included.
    int32_t InRange(std::string_view name, int32_t value, int32_t min, int32_t max) const;

private:
    void RequireCount(std::string_view owner, const char* things, int count, int minCount) const;

    const CPlaceFile& m_place;
};
