#include "engine/graphics/texture_format.h"
#include "tests/support/matchers.h"

using namespace Engine;
using namespace Engine::Graphics;

TEST(TextureFormats, ChoosesTheBestFit)
{
    constexpr PixelFormat kFull = PixelFormatABGR8888;
    constexpr PixelFormat kNarrow = PixelFormat::Masked(8, 0xE0, 0x1C, 0x03, 0);
    const struct
    {
        std::vector<PixelFormat> offered;
        PixelFormat wanted;
        int totalBits, alphaBits;
        const char* chosen;
    } cases[] = {
        {{PixelFormatRGB565, PixelFormatRGB888, kFull}, kFull, 32, -1, "R8G8B8A8"},
        {{kFull, PixelFormatRGB888}, kFull, 32, 0, "R8G8B8A0"},
        {{PixelFormatRGBA5551, PixelFormatRGB888, kFull}, kFull, 32, 1, "R8G8B8A8"},
        {{kFull, PixelFormatRGBA4444, PixelFormatRGBA5551}, kFull, 16, 1, "R5G5B5A1"},
        // A picture with colour keeps it on a display of 16 bits, however much alpha it asks for.
        {{PixelFormatRGB565, PixelFormatRGBA4444, kFull, PixelFormatA8}, kFull, 16, 8, "R8G8B8A8"},
        {{PixelFormatRGB565, PixelFormatA8, PixelFormatRGBA4444}, kFull, 16, -1, "R4G4B4A4"},
        {{PixelFormatRGB565, PixelFormatA8}, PixelFormatA8, 16, 8, "R0G0B0A8"},
        {{PixelFormatRGB565, PixelFormatRGBA5551, PixelFormatRGBA4444}, kFull, 32, 8, "R4G4B4A4"},
        {{PixelFormatRGBA4444, PixelFormatRGBA5551}, kFull, 32, 0, "R5G5B5A1"},
        {{kNarrow, PixelFormatRGB565, PixelFormatRGB888}, kFull, 32, 8, "R8G8B8A0"},
        {{PixelFormatDXT1, kFull, PixelFormatDXT5}, PixelFormatDXT5, 32, 8, "DXT5"},
        {{PixelFormatDXT1, kFull}, PixelFormatDXT5, 32, 8, "R8G8B8A8"},
        {{PixelFormatPVRTC2, PixelFormatPVRTC4}, PixelFormatPVRTC4, 32, 8, "PVRTC4"},
        {{kFull, PixelFormatA8}, PixelFormatA8, 32, 0, "R0G0B0A8"},
        {{kNarrow, PixelFormatA8}, kFull, 32, 4, "R0G0B0A8"},
        {{PixelFormatA8, kNarrow}, kFull, 32, 4, "R3G3B2A0"},
        {{PixelFormatDXT3}, kFull, 32, 8, "DXT3"},
    };
    for (const auto& each : cases)
    {
        CTextureFormatList list;
        for (const PixelFormat& format : each.offered)
            list.Add(MakeRef<TextureFormat>(format));
        EXPECT_EQ(list.Get(list.Choose(each.wanted, each.totalBits, each.alphaBits))->GetName(), each.chosen)
            << &each - cases;
    }
    EXPECT_THAT([&] { CTextureFormatList().Choose(kFull, 32, 8); },
                Testing::ThrowsWith("No available texture formats"));
}
