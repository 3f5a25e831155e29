#pragma once

// Gradient noise for animation, the same in every run. It repeats every 512 units. Main thread only.

namespace Engine::Geometry
{

/// Builds the tables now rather than at the first use. Building them reseeds `CSimpleRandom::Instance`.
void PrepareNoiseTables();

/// Roughly -0.5..0.5, and 0 at whole numbers.
float Noise1D(float x);
float Noise3D(float x, float y, float z);

/// The integral of `Noise1D` from the smaller argument to the larger.
float NoiseIntegral1D(float a, float b);

} // namespace Engine::Geometry
