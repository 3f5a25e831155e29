#include "engine/geometry/noise.h"

#include "engine/core/float_to_int.h"
#include "engine/geometry/random.h"
#include "engine/geometry/vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Engine::Geometry
{
namespace
{

constexpr uint32_t kSeed = 548485;
constexpr int32_t kLatticeSize = 512;
constexpr float kInputShift = 10000.0f;
/// The integral over a whole cell, per unit of difference between its two gradients.
constexpr float kCellIntegral = 0.15f;

/// Lattice points are taken modulo the size of the lattice.
class CNoiseTables
{
public:
    CNoiseTables()
    {
        CSimpleRandom& random = CSimpleRandom::Instance();
        random.Seed(kSeed);
        for (size_t i = 0; i < kLatticeSize; ++i)
        {
            m_gradients1[i] = DrawComponent(random);
            m_gradients3[i] = DrawDirection(random);
        }

        std::iota(m_permutation.begin(), m_permutation.end(), 0u);
        for (size_t i = kLatticeSize - 1; i > 0; --i)
            std::swap(m_permutation[i], m_permutation[static_cast<size_t>(random.Next() % kLatticeSize)]);
    }

    float Gradient(uint32_t x) const { return m_gradients1[Permute(x)]; }

    const CVector3& Gradient(uint32_t x, uint32_t y, uint32_t z) const
    {
        return m_gradients3[(Permute(Permute(x) + y) + z) % kLatticeSize];
    }

private:
    static float DrawComponent(CSimpleRandom& random)
    {
        return static_cast<float>(random.Next() % (2 * kLatticeSize) - kLatticeSize) / kLatticeSize;
    }

    static CVector3 DrawDirection(CSimpleRandom& random)
    {
        CVector3 direction;
        do
        {
            direction.x = DrawComponent(random);
            direction.y = DrawComponent(random);
            direction.z = DrawComponent(random);
        } while (direction.LengthSquared() > 1.0f);
        return direction.Normalized();
    }

    uint32_t Permute(uint32_t index) const { return m_permutation[index % kLatticeSize]; }

    std::array<uint32_t, kLatticeSize> m_permutation;
    std::array<float, kLatticeSize> m_gradients1;
    std::array<CVector3, kLatticeSize> m_gradients3;
};

const CNoiseTables& Tables()
{
    static const CNoiseTables tables;
    return tables;
}

struct LatticePosition
{
    uint32_t cell;
    float fraction;
};

LatticePosition Locate(float value)
{
    const float shifted = value + kInputShift;
    const float cell = std::floor(shifted);
    return {static_cast<uint32_t>(FloatToInt(cell)), shifted - cell};
}

float Blend(float from, float to, float fraction)
{
    const float weight = (3.0f - 2.0f * fraction) * (fraction * fraction);
    return from + weight * (to - from);
}

/// The integral of the noise from the start of the cell to the fraction x.
float IntegrateInCell(uint32_t cell, float x)
{
    const float g0 = Tables().Gradient(cell);
    const float g1 = Tables().Gradient(cell + 1);
    const float x2 = x * x;
    const float x4 = x2 * x2;
    return g0 * x2 / 2.0f - g1 * x2 * x + (5.0f * g1 - 3.0f * g0) * x4 / 4.0f + 2.0f * (g0 - g1) * x4 * x / 5.0f;
}

} // namespace

void PrepareNoiseTables()
{
    Tables();
}

float Noise1D(float x)
{
    const CNoiseTables& tables = Tables();
    const auto [cell, fraction] = Locate(x);
    return Blend(fraction * tables.Gradient(cell), (fraction - 1.0f) * tables.Gradient(cell + 1), fraction);
}

float Noise3D(float x, float y, float z)
{
    const CNoiseTables& tables = Tables();
    const LatticePosition px = Locate(x);
    const LatticePosition py = Locate(y);
    const LatticePosition pz = Locate(z);

    const auto corner = [&](uint32_t dx, uint32_t dy, uint32_t dz) {
        const CVector3 offset(px.fraction - static_cast<float>(dx), py.fraction - static_cast<float>(dy),
                              pz.fraction - static_cast<float>(dz));
        return CVector3::Dot(offset, tables.Gradient(px.cell + dx, py.cell + dy, pz.cell + dz));
    };
    const auto edge = [&](uint32_t dy, uint32_t dz) {
        return Blend(corner(0, dy, dz), corner(1, dy, dz), px.fraction);
    };
    const auto face = [&](uint32_t dz) { return Blend(edge(0, dz), edge(1, dz), py.fraction); };
    return Blend(face(0), face(1), pz.fraction);
}

float NoiseIntegral1D(float a, float b)
{
    const LatticePosition low = Locate(std::min(a, b));
    const LatticePosition high = Locate(std::max(a, b));
    const float beforeLow = IntegrateInCell(low.cell, low.fraction);
    const float beforeHigh = IntegrateInCell(high.cell, high.fraction);
    if (low.cell == high.cell)
        return beforeHigh - beforeLow;

    // Neighbouring cells share a gradient, so all but the outermost two cancel.
    const float wholeCells = kCellIntegral * (Tables().Gradient(low.cell + 1) - Tables().Gradient(high.cell));
    return (IntegrateInCell(low.cell, 1.0f) - beforeLow) + wholeCells + beforeHigh;
}

} // namespace Engine::Geometry
