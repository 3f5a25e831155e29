#pragma once

#include "engine/geometry/matrix.h"
#include "engine/geometry/quaternion.h"
#include "engine/geometry/rect.h"
#include "engine/geometry/vector.h"

namespace PlaceSDK
{

/// Where an object stands in its parent's space and how large it is.
struct CTransformRecord
{
    Engine::CVector3 size{0, 0, 0};
    Engine::CVector3 position{0, 0, 0};
    /// The point of the object, in fractions of its size, that lands on the position.
    Engine::CVector3 anchor{0.5f, 0.5f, 0};
    Engine::CVector3 scale{1, 1, 1};
    Engine::CQuaternion scaleOrientation;
    /// Radians.
    float angle = 0;
    Engine::CVector3 axis{0, 0, 1};

    float GetScaledWidth() const { return size.x * scale.x; }
    float GetScaledHeight() const { return size.y * scale.y; }

    /// The scaled box in the parent's space; rotation is not taken into account.
    Engine::CRectF GetBounds() const;
    /// The same box with its corner and its size rounded to whole pixels.
    Engine::CRect GetPixelRect() const;
    int GetCenterX() const;
    int GetCenterY() const;

    /// Translation and rotation alone.
    Engine::CMatrix34 GetPlacement() const;
    /// Translation, rotation and scale, without the size.
    Engine::CMatrix34 GetLocalTransform() const;
    /// Maps the unit square onto the unscaled box around the anchor.
    Engine::CMatrix34 GetSizeMatrix() const;

    void Serialize(Engine::CArchive& archive, int documentVersion);
};

} // namespace PlaceSDK
