#include "engine/app/screen_limits.h"

#include "engine/core/exception.h"

namespace Engine
{
namespace
{
int64_t AreaOf(CPoint size)
{
    return int64_t{size.x} * size.y;
}

bool IsWider(CPoint first, CPoint second)
{
    return int64_t{first.x} * second.y > int64_t{second.x} * first.y;
}

int Scaled(int value, int numerator, int denominator)
{
    return static_cast<int>(int64_t{value} * numerator / denominator);
}
} // namespace

CPoint ScreenLimits::FindBestVideoMode(CPoint ratio, CPoint target) const
{
    const CPoint smallest = HasRange() ? smallestSize : windowSize;
    const CPoint largest = HasRange() ? largestSize : windowSize;

    std::optional<CPoint> best;
    const auto distance = [&](CPoint size) { return std::abs(AreaOf(target) - AreaOf(size)); };
    const auto consider = [&](CPoint size) {
        const bool allowed = size.x >= smallest.x && size.x <= largest.x && size.y >= smallest.y && size.y <= largest.y;
        if (allowed && (!best || distance(size) < distance(*best)))
            best = size;
    };
    for (int more = 0; more <= largest.x - smallest.x; ++more)
        consider({smallest.x + more, Scaled(smallest.x + more, ratio.y, ratio.x)});
    for (int more = 0; more <= largest.y - smallest.y; ++more)
        consider({Scaled(smallest.y + more, ratio.x, ratio.y), smallest.y + more});

    if (!best)
        throw CException("Can't find best video mode for ratio %d/%d and size %dx%d", ratio.x, ratio.y, target.x,
                         target.y);
    return *best;
}

void ScreenLimits::Fit(Graphics::GraphicsModeParams& mode, CPoint desktopSize) const
{
    // Without a display there is no desktop to measure; opening the window is what then fails.
    const CPoint screen =
        mode.fullscreen && AreaOf(desktopSize) > 0 ? desktopSize : CPoint{mode.gameWidth, mode.gameHeight};
    const CPoint windowRatio = Geometry::ReduceFraction(windowSize.x, windowSize.y);
    const CPoint narrowest = HasRange() ? smallestRatio : windowRatio;
    const CPoint widest = HasRange() ? largestRatio : windowRatio;

    CPoint game;
    CPoint picture = screen;
    const bool barsAtTheSides = IsWider(screen, widest);
    const bool barsAboveAndBelow = IsWider(narrowest, screen);
    if (barsAtTheSides)
    {
        game = FindBestVideoMode(widest, screen);
        picture.x = Scaled(screen.y, game.x, game.y);
    }
    else if (barsAboveAndBelow)
    {
        game = FindBestVideoMode(narrowest, screen);
        picture.y = Scaled(screen.x, game.y, game.x);
    }
    else
        game = FindBestVideoMode(Geometry::ReduceFraction(screen.x, screen.y), screen);

    const CPoint corner{(screen.x - picture.x) / 2, (screen.y - picture.y) / 2};
    mode.gameWidth = game.x;
    mode.gameHeight = game.y;
    mode.backBufferWidth = screen.x;
    mode.backBufferHeight = screen.y;
    mode.viewport = {corner.x, corner.y, corner.x + picture.x, corner.y + picture.y};
    mode.scaledOutput = barsAtTheSides || barsAboveAndBelow || game != screen;
}
} // namespace Engine
