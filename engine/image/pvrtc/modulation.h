#pragma once

#include "engine/image/pvrtc/block_layout.h"
#include "engine/image/pvrtc/plane.h"

namespace Engine::Graphics::Pvrtc
{

/// How far each pixel lies from colour A towards colour B: as wished, and as the blocks can store it.
class CModulation
{
public:
    CModulation(Plane<float> weights, Plane<uint8_t> transparent, bool fourBits);

    /// Projects each pixel on the line from A to B. With `mayPunch`, decides anew which pixels are transparent.
    void Project(const Picture& source, const Picture& a, const Picture& b, float overshoot, bool mayPunch);
    /// Chooses the mode of every block, and moves the weights to those that the decoder will arrive at.
    void ChooseModes();

    float Weight(size_t pixel) const { return m_weights[pixel]; }
    bool IsTransparent(size_t pixel) const { return m_transparent[pixel] != 0; }

    /// These two want the modes chosen.
    bool HasModeFlag(int column, int row) const;
    uint32_t PackBlock(int column, int row) const;

private:
    void ChoosePunchThroughBlocks();
    void ChooseTwoBitMode(int column, int row);
    void SetTwoBitMode(int column, int row, TwoBitMode mode);
    float ErrorAround(int column, int row) const;
    float DecodedWeight(int x, int y) const;
    size_t BlockOf(int x, int y) const;

    bool m_fourBits;
    int m_blockWidth;
    Plane<float> m_weights;
    Plane<uint8_t> m_transparent;
    /// What a wrong weight costs: the squared distance of the pixel's colours A and B.
    Plane<float> m_importance;
    Plane<uint8_t> m_values;
    Plane<TwoBitMode> m_twoBitModes;
    Plane<uint8_t> m_punchThroughBlocks;
};

} // namespace Engine::Graphics::Pvrtc
