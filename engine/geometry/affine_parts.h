#pragma once

#include "engine/geometry/matrix.h"
#include "engine/geometry/quaternion.h"

namespace Engine::Geometry
{

/// An affine transform taken apart so that it can be interpolated. The transform is
/// translation * sign * rotation * stretchRotation * stretch * stretchRotation^-1.
struct CAffineParts
{
    CVector3 translation;
    CQuaternion rotation;
    /// Turns the coordinate axes into those along which `stretch` acts.
    CQuaternion stretchRotation;
    CVector3 stretch{1.0f, 1.0f, 1.0f};
    /// -1 for a transform that mirrors, else 1.
    float sign = 1.0f;
};

/// Only the upper three rows count. Works for singular matrices too.
CAffineParts DecomposeAffine(const CMatrix44& matrix);

/// Only the upper three rows of the result mean anything; the fourth is zero.
CMatrix44 ComposeAffine(const CAffineParts& parts);

/// Blends translation and stretch linearly and the rotations along their arcs. The sign is that of `from`.
CAffineParts InterpolateAffine(const CAffineParts& from, const CAffineParts& to, float t);

} // namespace Engine::Geometry
