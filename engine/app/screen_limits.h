#pragma once

#include "engine/graphics/graphics_mode.h"

namespace Engine
{
/// The logical screens that an application can draw on. Ratios are width to height.
struct ScreenLimits
{
    CPoint windowSize{800, 600};
    /// Unless both are given, the window size is the only one.
    CPoint smallestSize{-1, -1};
    CPoint largestSize{-1, -1};
    CPoint smallestRatio{4, 3};
    CPoint largestRatio{4, 3};

    /// The allowed size of that ratio whose area is nearest to the target's. Throws CException when there is none.
    CPoint FindBestVideoMode(CPoint ratio, CPoint target) const;
    /// Chooses the mode's logical screen and where it lies on the back buffer, with bars if the ratios differ.
    void Fit(Graphics::GraphicsModeParams& mode, CPoint desktopSize) const;

private:
    bool HasRange() const { return std::min({smallestSize.x, smallestSize.y, largestSize.x, largestSize.y}) >= 0; }
};
} // namespace Engine
