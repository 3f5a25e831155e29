#pragma once

#include "engine/core/string.h"
#include "engine/geometry/polygon.h"

#include <vector>

class CPlaceObjectNode;
class CPlaceSpriteNode;
class PlaceFileManager;

/// Something that coins can buy. Its position in the list is its bit in a profile.
struct Trophy
{
    /// The frames of its sprite.
    enum Frame
    {
        kMissingFrame,
        kHighlightFrame,
        kOwnedFrame,
    };

    /// In place coordinates. A trophy without an outline is never hit.
    bool HitTest(Engine::CVector2 point) const { return bounds.Contains(point) && outline.ContainsPoint(point); }

    /// The sub-scene in which the trophy appears has this object's name.
    CPlaceSpriteNode* object = nullptr;
    /// Drawn with it; may be null.
    CPlaceObjectNode* secondObject = nullptr;
    int32_t id = 0;
    int32_t cost = 0;
    /// Locale string IDs.
    Engine::CString title;
    Engine::CString hint;
    Engine::CRectF bounds;
    Engine::Geometry::CPolygon outline;

    bool owned = false;
    bool appearing = false;
    float hoverFade = 0.0f;
};

using CTrophyList = std::vector<Trophy>;

/// Reads the "trophy" elements of an XML file. The place files that they name must be loaded, and stay so.
/// Throws Engine::CException for a faulty file and for an object that is missing or no sprite.
CTrophyList LoadTrophies(std::string_view path, const PlaceFileManager& places);
