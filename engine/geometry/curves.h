#pragma once

namespace Engine::Geometry
{

/// The cubic Bezier curve from p0 to p3 at t in 0..1.
float BezierValue(float p0, float p1, float p2, float p3, float t);
float BezierDerivative(float p0, float p1, float p2, float p3, float t);

/// Runs from 0 to 1 with t, accelerating in the first half and braking in the second.
float EaseInOutQuad(float t);

} // namespace Engine::Geometry
