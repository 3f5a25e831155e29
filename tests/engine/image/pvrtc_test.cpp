#include "engine/image/bitmap.h"
#include "engine/image/bitmap_io.h"
#include "tests/support/image/pictures.h"

#include <gtest/gtest.h>

namespace
{

using namespace BitmapIO;
using namespace Engine;
using namespace Engine::Graphics;
using namespace Testing;

/// Colour A is opaque black and colour B opaque white.
constexpr uint32_t kBlackToWhite = 0xFFFF8000;

Image Decode(const PixelFormat& format, int width, int height, const Bytes& blocks)
{
    Image image(width, height);
    EXPECT_TRUE(ConvertPixelFormat(width, height, format, blocks.data(), 0, image.format, image.pixels.Bytes(), 0));
    return image;
}

Image DecodeFourAlike(const PixelFormat& format, uint32_t modulation, uint32_t colors)
{
    Bytes blocks;
    for (int block = 0; block < 4; ++block)
        blocks.Words({modulation, colors});
    return Decode(format, format.pvrtcFourBits ? 8 : 16, 8, blocks);
}

Image RoundTrip(const Image& source, bool fourBits)
{
    FileBytes file;
    Image result;
    EXPECT_TRUE(SavePVR(source, file, fourBits) && Load(result, file));
    EXPECT_EQ(file.size(), 52 + source.PixelCount() / (fourBits ? 2 : 4));
    return result;
}

Image BlockAverages(const Image& source, int blockWidth)
{
    Image small;
    Image large;
    CBitmap::Resize(source, source.width / blockWidth, source.height / 4, small);
    CBitmap::Resize(small, source.width, source.height, large);
    return large;
}

TEST(Pvrtc, ModulationModesDecodeToHandWorkedPixels)
{
    const auto greys = [](const Image& image, int y) {
        return std::vector<int>{RedOf(image.At(0, y)), RedOf(image.At(1, y)), RedOf(image.At(2, y)),
                                RedOf(image.At(3, y))};
    };
    EXPECT_EQ(greys(DecodeFourAlike(PixelFormatPVRTC4, 0xE4, kBlackToWhite), 0), (std::vector{0, 95, 159, 255}));
    const Image punched = DecodeFourAlike(PixelFormatPVRTC4, 0xE4, kBlackToWhite | 1);
    EXPECT_EQ(punched.At(1, 0), 0xFF7F7F7Fu);
    EXPECT_EQ(punched.At(2, 0), 0x007F7F7Fu);
    EXPECT_EQ(greys(DecodeFourAlike(PixelFormatPVRTC2, 0b0110, kBlackToWhite), 0), (std::vector{0, 255, 255, 0}));

    // The stored pixels of the second row are white, all others black.
    const auto interpolated = [&](uint32_t modeBits) {
        return greys(DecodeFourAlike(PixelFormatPVRTC2, 0xFF00 | modeBits, kBlackToWhite | 1), 1);
    };
    EXPECT_EQ(interpolated(0), (std::vector{127, 255, 127, 255}));
    EXPECT_EQ(interpolated(1), (std::vector{255, 255, 255, 255}));
    EXPECT_EQ(interpolated(1 | 1 << 20), (std::vector{0, 255, 0, 255}));
}

TEST(Pvrtc, BlocksAreTwiddledAndTheirColorsMeetBetweenTheCentres)
{
    // Red, green, blue, and a translucent white.
    const Image image = Decode(PixelFormatPVRTC4, 8, 8, Bytes().Words({0, 0xFC00, 0, 0x83E0, 0, 0x801E, 0, 0x4FFE}));
    EXPECT_EQ(image.At(2, 2), 0xFF0000FFu);
    EXPECT_EQ(image.At(2, 6), 0xFF00FF00u);
    EXPECT_EQ(image.At(6, 2), 0xFFFF0000u);
    EXPECT_EQ(image.At(6, 6), 0x88FFFFFFu);
    EXPECT_EQ(image.At(4, 2), 0xFF7F007Fu);
}

TEST(Pvrtc, CompressionBeatsBlockAverages)
{
    for (const bool withAlpha : {false, true})
    {
        const Image source = DetailedPicture(64, 64, withAlpha);
        const double fourBits = RootMeanSquareDifference(RoundTrip(source, true), source);
        const double twoBits = RootMeanSquareDifference(RoundTrip(source, false), source);
        EXPECT_LT(fourBits, RootMeanSquareDifference(BlockAverages(source, 4), source) / 2.5);
        EXPECT_LT(twoBits, RootMeanSquareDifference(BlockAverages(source, 8), source) / 2.5);
    }
}

TEST(Pvrtc, TwoBitBlocksChooseTheAxisThatKeepsFineShades)
{
    for (const bool acrossRows : {false, true})
    {
        constexpr uint32_t kShades[] = {0, 159, 255, 0};
        Image source(16, 16);
        for (int pixel = 0; pixel < 256; ++pixel)
        {
            const uint32_t shade = kShades[(acrossRows ? pixel / 16 : pixel) % 4];
            source.Pixels()[pixel] = PackPixel(shade, shade, shade);
        }
        EXPECT_LT(RootMeanSquareDifference(RoundTrip(source, false), source), 12);
    }
}

TEST(Pvrtc, ALoneClearPixelIsPunchedThrough)
{
    Image source(16, 16, 0xFF2080C0);
    source.At(5, 6) = 0x05FFFFFF;
    const Image result = RoundTrip(source, true);
    EXPECT_EQ(AlphaOf(result.At(5, 6)), 0);
    source.At(5, 6) = 0x002080C0;
    EXPECT_LE(LargestDifference(result, source), 8);
}

TEST(Pvrtc, PicturesSmallerThanTheDecodersBlocksComeBackAsTheyWent)
{
    for (const auto& [side, fourBits] : {std::pair(4, true), {8, false}})
    {
        const Image source(side, side, 0xFF4080C0);
        EXPECT_LE(LargestDifference(RoundTrip(source, fourBits), source), 4) << side;
    }
}

TEST(Pvrtc, SizesThatCannotBeCompressedAreRefused)
{
    for (const auto& [width, height] : {std::pair(16, 8), {12, 12}, {4, 4}, {4096, 4096}})
    {
        FileBytes file{1};
        EXPECT_FALSE(SavePVR(Image(width, height), file, false)) << width;
        EXPECT_TRUE(file.empty());
    }
}

} // namespace
