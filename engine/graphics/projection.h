#pragma once

#include "engine/geometry/matrix.h"

namespace Engine::Graphics
{
struct GraphicsModeParams;

struct ProjectionRequest
{
    enum class Kind
    {
        Ortho2D,
        OrthoCentered,
        Perspective,
    };

    Kind kind;
    float width;
    float height;
    float zNear;
    float zFar;
};

/// Where a device's idea of a picture differs from the engine's.
struct DeviceConventions
{
    /// In pixels; -0.5 each where pixel centres lie on whole coordinates.
    CVector2 pixelOffset{};
    /// The rows of a render target's texture run upwards.
    bool bottomUpTargets = false;
    /// Depth runs from 0 instead of from -1.
    bool depthFromZero = false;
};

/// Puts the requested area into the mode's viewport on the back buffer, turned by `orientation` quarter turns.
CMatrix44 BuildBackBufferProjection(const ProjectionRequest& request, const DeviceConventions& device,
                                    const GraphicsModeParams& mode, int orientation);

/// Makes the requested area fill a render target.
CMatrix44 BuildTargetProjection(const ProjectionRequest& request, const DeviceConventions& device);
} // namespace Engine::Graphics
