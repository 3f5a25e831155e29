#include "engine/graphics/projection.h"

#include "engine/graphics/graphics_mode.h"

#include <cmath>

namespace Engine::Graphics
{
namespace
{
using Kind = ProjectionRequest::Kind;

CMatrix44 Lift(const CMatrix23& matrix)
{
    return CMatrix44::FromMatrix34(CMatrix34::FromMatrix23(matrix));
}

CMatrix44 Translation(float x, float y)
{
    return Lift(CMatrix23::Translation(x, y));
}

CMatrix44 Scaling(float x, float y)
{
    return Lift(CMatrix23::Scaling(x, y));
}

/// Exact, which the sine and cosine of a float angle are not.
CMatrix23 QuarterTurns(int count)
{
    constexpr float kCosines[] = {1.0f, 0.0f, -1.0f, 0.0f};
    const float cosine = kCosines[count & 3];
    const float sine = kCosines[(count - 1) & 3];
    return {cosine, -sine, 0.0f, sine, cosine, 0.0f};
}

CMatrix44 PlainProjection(const ProjectionRequest& request)
{
    if (request.kind == Kind::Ortho2D)
        return CMatrix44::Ortho(0.0f, request.width, request.height, 0.0f, request.zNear, request.zFar);
    const auto project = request.kind == Kind::Perspective ? CMatrix44::Frustum : CMatrix44::Ortho;
    const CVector2 half(request.width / 2, request.height / 2);
    return project(-half.x, half.x, -half.y, half.y, request.zNear, request.zFar);
}

/// Moves the picture to the viewport's corner or, when it is centred, to the viewport's centre.
CMatrix44 AdjustProjectionBefore(bool centered, CVector2 pixelOffset, const GraphicsModeParams& mode, int orientation)
{
    const CVector2 buffer = mode.GetBackBufferRect().Size().ToVector2();
    const CRectF viewport = mode.viewport.ToRectF();
    const CVector2 origin = centered ? viewport.Center() - buffer * 0.5f : viewport.TopLeft();

    const CMatrix23 turnBack = QuarterTurns(-orientation);
    const CVector2 pixels = turnBack.TransformDirection(pixelOffset) + origin;
    const CVector2 shift = turnBack.TransformDirection({pixels.x / buffer.x * 2, -pixels.y / buffer.y * 2});
    return Translation(shift.x, shift.y);
}

/// Turns the picture about its centre and shrinks it to the viewport's share of the back buffer.
CMatrix44 AdjustProjectionAfter(bool centered, CVector2 size, const GraphicsModeParams& mode, int orientation)
{
    const CMatrix23 turn = QuarterTurns(orientation);
    const CVector2 turned = turn.TransformDirection(size);
    const CVector2 buffer = mode.GetBackBufferRect().Size().ToVector2();
    const CVector2 viewport = mode.viewport.Size().ToVector2();

    CMatrix44 matrix = Translation(size.x / 2, size.y / 2) * Lift(turn);
    if (centered && orientation % 2 != 0)
        matrix = matrix * Scaling(-1.0f, -1.0f);
    return matrix * Scaling(std::abs(turned.x) / size.x, std::abs(turned.y) / size.y) *
           Translation(-size.x / 2, -size.y / 2) * Scaling(viewport.x / buffer.x, viewport.y / buffer.y);
}

CMatrix44 WithDeviceDepth(CMatrix44 matrix, const DeviceConventions& device)
{
    if (device.depthFromZero)
    {
        for (int column = 0; column < 4; ++column)
            matrix.m[2][column] = (matrix.m[2][column] + matrix.m[3][column]) / 2;
    }
    return matrix;
}
} // namespace

CMatrix44 BuildBackBufferProjection(const ProjectionRequest& request, const DeviceConventions& device,
                                    const GraphicsModeParams& mode, int orientation)
{
    const bool centered = request.kind != Kind::Ortho2D;
    return WithDeviceDepth(AdjustProjectionBefore(centered, device.pixelOffset, mode, orientation) *
                               PlainProjection(request) *
                               AdjustProjectionAfter(centered, {request.width, request.height}, mode, orientation),
                           device);
}

CMatrix44 BuildTargetProjection(const ProjectionRequest& request, const DeviceConventions& device)
{
    const CVector2 offset = device.pixelOffset;
    CMatrix44 matrix =
        Translation(offset.x / request.width * 2, -offset.y / request.height * 2) * PlainProjection(request);
    if (device.bottomUpTargets)
        matrix =
            matrix * Scaling(1.0f, -1.0f) * Translation(0.0f, request.kind == Kind::Ortho2D ? -request.height : 0.0f);
    return WithDeviceDepth(matrix, device);
}
} // namespace Engine::Graphics
