#include "engine/geometry/curves.h"

namespace Engine::Geometry
{

float BezierValue(float p0, float p1, float p2, float p3, float t)
{
    const float s = 1.0f - t;
    return s * s * s * p0 + 3.0f * t * s * s * p1 + 3.0f * t * t * s * p2 + t * t * t * p3;
}

float BezierDerivative(float p0, float p1, float p2, float p3, float t)
{
    return 3.0f * (p1 - p0) + 2.0f * t * (3.0f * p0 - 6.0f * p1 + 3.0f * p2) +
           3.0f * t * t * (-p0 + 3.0f * p1 - 3.0f * p2 + p3);
}

float EaseInOutQuad(float t)
{
    const float x = 2.0f * t;
    if (x < 1.0f)
        return 0.5f * x * x;
    const float y = x - 1.0f;
    return -0.5f * (y * (y - 2.0f) - 1.0f);
}

} // namespace Engine::Geometry
