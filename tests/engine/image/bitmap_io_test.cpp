#include "engine/core/archive.h"
#include "engine/image/bitmap.h"
#include "engine/image/bitmap_io.h"
#include "tests/support/damage.h"
#include "tests/support/image/pictures.h"

#include <gmock/gmock.h>

namespace
{

using namespace BitmapIO;
using namespace Engine;
using namespace Engine::Graphics;
using namespace Testing;
using testing::ElementsAre;

/// Empty when the file is refused.
std::vector<uint32_t> Decoded(const FileBytes& file)
{
    Image image;
    return Load(image, file) ? PixelsOf(image) : std::vector<uint32_t>();
}

/// One row of pixels. `format` holds flags, FourCC, bits per pixel and the four masks.
Bytes DdsHeader(uint32_t width, std::initializer_list<uint32_t> format)
{
    Bytes file = Bytes().Words({FourCC("DDS "), 124, 0x1007, 1, width});
    file.resize(76);
    file.Words({32}).Words(format).resize(128);
    return file;
}

Bytes PvrHeader(uint32_t width, uint32_t height, uint32_t type, uint32_t dataSize)
{
    return Bytes().Words({52, height, width, 0, type, dataSize, 0, 0, 0, 0, 0, FourCC("PVR!"), 1});
}

Bytes PsdHeader(uint8_t channels, uint8_t depth, uint8_t mode)
{
    Bytes file{'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, channels, 0, 0, 0, 1, 0, 0, 0, 1, 0, depth, 0, mode};
    return file.Words({0, 0, 0}).Add({0, 0});
}

TEST(BitmapIO, DetectionKeepsThePositionExceptBehindATgaHeader)
{
    const std::tuple<FileBytes, Format, int> cases[] = {
        {{0xFF, 0xD8, 0, 0, 0, 0, 0}, Format::None, 0},
        {{0xFF, 0xD8, 0, 0, 'j', 'P', ' ', ' '}, Format::JPEG, 0},
        {{0, 0, 0, 12, 'j', 'P', ' ', ' '}, Format::JPEG2000, 0},
        {{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0, 9}, Format::TGA, 18},
        {{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x80, 1, 0, 24, 0}, Format::None, 0},
        {PvrHeader(8, 8, 0x18, 0), Format::PVR, 0},
    };
    for (const auto& [file, format, position] : cases)
    {
        CImageMemoryStream stream(file);
        EXPECT_EQ(DetectFormat(stream), format);
        EXPECT_EQ(stream.Tell(), position);
    }
}

TEST(BitmapIO, AMaskFillsOnlyTheAlphaOfAnImageOfItsSize)
{
    const Image source = DetailedPicture(16, 9, true);
    FileBytes png;
    FileBytes jpeg;
    ASSERT_TRUE(SavePNG(source, png, false, Channel::Alpha) && SaveJPEG(source, jpeg, 100, Channel::Alpha));
    for (const FileBytes& mask : {png, jpeg})
    {
        Image image = DetailedPicture(16, 9, false);
        ASSERT_TRUE(Load(image, mask, {.alphaOnly = true}));
        EXPECT_LE(LargestDifference(image, source), mask == png ? 0 : 2);

        image = Image(9, 16);
        EXPECT_FALSE(Load(image, mask, {.alphaOnly = true}));
        EXPECT_FALSE(image.HasPixels());
    }
}

TEST(BitmapIO, AColourPngGivenAsAMaskReplacesThePixels)
{
    const Image source = DetailedPicture(5, 3, false);
    FileBytes png;
    ASSERT_TRUE(SavePNG(source, png, false));
    Image image = DetailedPicture(5, 3, true, 1);
    ASSERT_TRUE(Load(image, png, {.alphaOnly = true}));
    EXPECT_EQ(LargestDifference(image, source), 0);
}

TEST(BitmapIO, ATruncatedJpegShowsWhatItHasButATruncatedPngFails)
{
    const Image source = DetailedPicture(64, 64, false);
    FileBytes file;
    SaveJPEG(source, file, 90);
    file.resize(file.size() / 2);
    EXPECT_EQ(Decoded(file).size(), source.PixelCount());
    SavePNG(source, file, true);
    file.resize(file.size() / 2);
    EXPECT_TRUE(Decoded(file).empty());
}

TEST(BitmapIO, DxtBlocksDecodeToHandWorkedPixels)
{
    const auto row = [](const char(&code)[5], std::initializer_list<uint32_t> block) {
        return Decoded(DdsHeader(4, {4, FourCC(code)}).Words(block));
    };
    // White to black, indices 0 to 3.
    EXPECT_THAT(row("DXT1", {0x0000FFFF, 0xE4}), ElementsAre(0xFFF8FCF8, 0xFF000000, 0xFFA5A8A5, 0xFF535453));
    EXPECT_THAT(row("DXT1", {0xFFFF0000, 0xE4}), ElementsAre(0xFF000000, 0xFFF8FCF8, 0xFF7C7E7C, 0x00A5A8A5));
    EXPECT_THAT(row("DXT3", {0x108F, 0, 0, 0}), ElementsAre(0xFF000000, 0x88000000, 0, 0x11000000));
    // Red 64, divided by each alpha.
    EXPECT_THAT(row("DXT2", {0x108F, 0, 0x4000, 0}), ElementsAre(0xFF000040, 0x88000078, 0x40, 0x110000FF));
    // Alpha indices 2, 5, 6 and 7, between 10 and 80 either way round.
    EXPECT_THAT(row("DXT5", {0x0FAA0A50, 0, 0, 0}), ElementsAre(70u << 24, 40u << 24, 30u << 24, 20u << 24));
    EXPECT_THAT(row("DXT5", {0x0FAA500A, 0, 0, 0}), ElementsAre(24u << 24, 66u << 24, 0, 255u << 24));
    EXPECT_THAT(row("ATI2", {0, 0, 0, 0}), ElementsAre());
    EXPECT_THAT(row("DXT5", {0, 0, 0}), ElementsAre());
}

TEST(BitmapIO, RareLayoutsDecodeToHandWorkedPixels)
{
    const Bytes mappedTga{0, 1, 1, 0, 0, 2, 0, 15, 0, 0, 0, 0, 2, 0, 1, 0, 8, 0x10, 0x1F, 0, 0, 0x7C};
    const Bytes packedTga{1, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 3, 0, 16, 0, 'i'};
    const std::tuple<const char*, FileBytes, std::vector<uint32_t>> cases[] = {
        {"DDS A1R5G5B5",
         DdsHeader(2, {1, 0, 16, 0x7C00, 0x3E0, 0x1F, 0x8000}).Words({0x001FFC00}),
         {0xFF0000F8, 0xF80000}},
        {"DDS A4R4G4B4", DdsHeader(1, {1, 0, 16, 0xF00, 0xF0, 0xF, 0xF000}).Words({0x9123}), {0x99302010}},
        {"DDS of 12 bits", DdsHeader(1, {0, 0, 12, 0xF00, 0xF0, 0xF, 0}).Words({0}), {}},
        // Channels of 10 bits keep their top 8: red 1023, green 341, blue 255, alpha 3 of 3.
        {"DDS A2R10G10B10",
         DdsHeader(1, {1, 0, 32, 0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000}).Words({0xFFF554FF}),
         {0xCC3F55FF}},
        {"TGA right to left", Bytes(mappedTga).Add({0, 1}), {0xFF0000F8, 0xFFF80000}},
        {"TGA index past the map", Bytes(mappedTga).Add({0, 2}), {}},
        {"TGA run past the end",
         Bytes(packedTga).Add({0, 0, 0, 0x85, 0xFF, 0x7F}),
         {0xFFF8F8F8, 0xFFF8F8F8, 0xFF000000}},
        {"PSD floats", PsdHeader(4, 32, 3).Words({0x803F, 0x3F, 0, 0x3F}), {0x7F007FFF}},
        {"PSD inks", PsdHeader(4, 8, 4).Add({255, 128, 0, 255}), {0xFF007FFE}},
        {"PSD grey", PsdHeader(3, 8, 1).Add({1, 2, 3}), {}},
        {"PVR of another type", PvrHeader(4, 4, 0x10, 8).Words({0, 0}), {}},
        {"PVR too short", PvrHeader(8, 8, 0x0D, 8).Words({0, 0}), {}},
        {"PVR of an odd size", PvrHeader(3, 4, 0x0D, 8).Words({0, 0}), {}},
    };
    for (const auto& [name, file, pixels] : cases)
        EXPECT_EQ(Decoded(file), pixels) << name;
}

TEST(BitmapIO, QimgHasItsFixedLayoutAndCanBeLeftInPlace)
{
    const Bytes file =
        Bytes().Words({FourCC("QIMG"), 0x10000, 1, 0x10000, 16, 5, 6, 5, 0, 11, 5, 0, 0, 255, 0, 2, 1, 0x07E0F800});
    Image image;
    ASSERT_TRUE(Load(image, file));
    EXPECT_EQ(image.format, PixelFormatRGB565);
    EXPECT_THAT(PixelsOf(image.ToDefaultFormat()), ElementsAre(0xFF0000FF, 0xFF00FF00));
    FileBytes written;
    ASSERT_TRUE(SaveQIMG(image, written));
    EXPECT_EQ(written, file);

    int64_t offset = 0;
    ASSERT_TRUE(Load(image, file, {.dataOffset = &offset, .loadQIMGPixels = false}));
    EXPECT_EQ(offset, 68);
    EXPECT_FALSE(image.HasPixels());

    written[4] = 1;
    EXPECT_FALSE(Load(image, written));

    // Blocks are no pixels: a QIMG of them would be read past their end.
    ASSERT_TRUE(SaveDDS(DetailedPicture(4, 4, true), written, DxtVariant::DXT1));
    ASSERT_TRUE(Load(image, written, {.decodeDDS = false}));
    EXPECT_FALSE(SaveQIMG(image, written));
    EXPECT_TRUE(written.empty());
}

TEST(BitmapIO, ABitmapKeepsBlocksCompressedAndIsUntouchedByAFailure)
{
    FileBytes file;
    ASSERT_TRUE(SaveDDS(DetailedPicture(6, 6, true), file, DxtVariant::DXT4));
    const auto bitmap = MakeRef<CBitmap>();
    CMemoryStream stream(std::move(file));
    ASSERT_TRUE(LoadIntoBitmap(*bitmap, stream));
    EXPECT_FALSE(LoadIntoBitmap(*bitmap, stream));
    EXPECT_EQ(bitmap->GetFormat(), PixelFormatDXT4);
    EXPECT_EQ(bitmap->GetData().pixels.Size(), 64u);
}

TEST(BitmapIO, OurFilesSurviveDamage)
{
    const Image source = DetailedPicture(8, 8, true);
    std::vector<FileBytes> files(8);
    ASSERT_TRUE(SavePNG(source, files[0], true) && SaveJPEG(source, files[1], 50) &&
                SaveJPEG2000(source, files[2], 2) && SaveTGA(source, files[3]) &&
                SaveDDS(source, files[4], DxtVariant::DXT5) && SaveQIMG(source, files[5]) &&
                SavePVR(source, files[6], false) && SavePVR(source, files[7], true));
    for (const FileBytes& file : files)
    {
        ExpectSurvivesDamage(file, [](std::span<const uint8_t> bytes) {
            Image image;
            if (!Load(image, bytes, {.decodeDDS = false, .decodePVR = false}))
                throw CException();
            image.ToDefaultFormat();
        });
    }
}

} // namespace
