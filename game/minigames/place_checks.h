#pragma once

#include "engine/geometry/rect.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

/// What a mini-game asks of a sprite beyond its kind.
struct PlaceSpriteNeeds
{
    /// Its `GetDrawParams()` is not null.
    bool drawParams = false;
    int minFrames = 0;
};

/// The lookups that a mini-game makes in its `Start`. What is missing throws Engine::CException with its name and the
/// file's; an object of another kind than the lookup returns throws the place's own "Incompatible region type". Beyond
/// that each lookup refuses nothing by default: a
/// caller whose own use would crash on a short list, an empty rectangle or a sprite without pictures says so in the
/// call, and whatever a game can play or draw around is left for it to handle.
class PlaceChecks
{
public:
    using SpriteNeeds = PlaceSpriteNeeds;
    /// A sprite that can be drawn at its first frame.
    static constexpr SpriteNeeds kDrawable{.drawParams = true, .minFrames = 1};

    enum class RectSize
    {
        Any,
        NonEmpty,
    };

    explicit PlaceChecks(const CPlaceFile& place) : m_place(place) {}

    CPlaceLayerNode& Layer(std::string_view name, int minObjects = 0) const;
    CPlaceObjectNode& Object(std::string_view layer, std::string_view name) const;
    CPlaceObjectNode& ObjectAt(std::string_view layer, int index) const;
    /// The pixel rectangle of an object.
    Engine::CRect Rect(std::string_view layer, std::string_view name, RectSize size = RectSize::Any) const;

    CPlaceSpriteNode& Sprite(CPlaceObjectNode& object, SpriteNeeds needs = {}) const;
    CPlaceSpriteNode& Sprite(std::string_view layer, std::string_view name, SpriteNeeds needs = {}) const;
    CPlaceSpriteNode& SpriteAt(std::string_view layer, int index, SpriteNeeds needs = {}) const
    {
        return Sprite(ObjectAt(layer, index), needs);
    }

    PlaceNodeList Children(CPlaceObjectNode& group, int minCount = 0) const;
    /// The point properties in the order of their names, in the parent's space.
    std::vector<Engine::CVector2> Points(const CPlaceObjectNode& object, int minCount) const;
    /// The mask or curve in the space of the file, with its length table built (none for fewer than two points).
    Engine::CSpline Curve(const CPlaceObjectNode& object, int minPoints = 0) const;

    /// For every other rule; `fault` says what is wrong when it does not hold.
    void Require(bool holds, std::string_view fault) const;
    /// Returns the value, a count, index or divisor called `name`, when it lies within the limits, both included.
    int32_t InRange(std::string_view name, int32_t value, int32_t min, int32_t max) const;

private:
    void RequireCount(std::string_view owner, const char* things, int count, int minCount) const;

    const CPlaceFile& m_place;
};
