#include "tests/support/graphics/pictures.h"

#include "engine/core/exception.h"
#include "engine/image/bitmap_io.h"

#include <fstream>

namespace Testing
{
using Engine::CRect;
using Engine::Graphics::CBitmapData;

namespace
{
bool IsNear(uint32_t first, uint32_t second, int tolerance)
{
    for (int shift = 0; first != second && shift < 32; shift += 8)
    {
        if (std::abs(static_cast<int>(first >> shift & 0xFF) - static_cast<int>(second >> shift & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

template <class Predicate>
CRect BoundsOfPixels(int width, int height, Predicate counts)
{
    CRect bounds(width, height, 0, 0);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            if (counts(x, y))
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), y + 1};
        }
    }
    return bounds.IsEmpty() ? CRect() : bounds;
}
} // namespace

testing::AssertionResult SameColor(uint32_t actual, uint32_t expected, int tolerance)
{
    if (IsNear(actual, expected, tolerance))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::sprintf("0x%08X instead of 0x%08X", actual, expected);
}

testing::AssertionResult SamePicture(const CBitmapData& actual, const CBitmapData& expected, int tolerance)
{
    if (actual.width != expected.width || actual.height != expected.height)
    {
        return testing::AssertionFailure() << fmt::sprintf("%d x %d instead of %d x %d", actual.width, actual.height,
                                                           expected.width, expected.height);
    }

    const uint32_t* found = actual.pixels.Words();
    const uint32_t* wanted = expected.pixels.Words();
    int differing = 0;
    int first = 0;
    for (int index = 0, count = actual.width * actual.height; index < count; ++index)
    {
        if (!IsNear(found[index], wanted[index], tolerance) && differing++ == 0)
            first = index;
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::sprintf("%d pixels differ; (%d, %d) is 0x%08X instead of 0x%08X",
                                                       differing, first % actual.width, first / actual.width,
                                                       found[first], wanted[first]);
}

CRect BoundsOfDrawing(const CBitmapData& picture, uint32_t background)
{
    return BoundsOfPixels(picture.width, picture.height, [&](int x, int y) { return picture.At(x, y) != background; });
}

CRect BoundsOfDifference(const CBitmapData& one, const CBitmapData& other)
{
    if (one.width != other.width || one.height != other.height)
        throw Engine::CException("Pictures of %d x %d and %d x %d cannot be compared", one.width, one.height,
                                 other.width, other.height);
    return BoundsOfPixels(one.width, one.height, [&](int x, int y) { return one.At(x, y) != other.At(x, y); });
}

void FillRect(CBitmapData& picture, const CRect& rect, uint32_t color)
{
    const CRect clipped = rect.ClippedTo({0, 0, picture.width, picture.height});
    for (int y = clipped.top; y < clipped.bottom && !clipped.IsEmpty(); ++y)
        std::fill_n(picture.Row(y) + clipped.left, clipped.Width(), color);
}

void SavePng(const CBitmapData& picture, const std::string& path)
{
    BitmapIO::FileBytes bytes;
    std::ofstream file(path, std::ios::binary);
    if (!BitmapIO::SavePNG(picture, bytes, false) ||
        !file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)))
        throw Engine::CException("Unable to write '%s'", path);
}
} // namespace Testing
