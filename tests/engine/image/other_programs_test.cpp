// Holds the codecs against ImageMagick and OpenJPEG's own compressor, in both directions.

#include "engine/core/exception.h"
#include "engine/image/bitmap.h"
#include "engine/image/bitmap_io.h"
#include "tests/support/damage.h"
#include "tests/support/image/pictures.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace
{

using namespace BitmapIO;
using namespace Engine::Graphics;
using namespace Testing;

class OtherPrograms : public testing::Test
{
protected:
    void Run(const std::string& command)
    {
        ASSERT_EQ(std::system(("cd '" + folder.Path() + "' && " + command + " >/dev/null").c_str()), 0) << command;
    }

    void Make(const std::string& name, const std::string& options, int width = 22, int height = 13)
    {
        const Image source = DetailedPicture(width, height, true);
        folder.Write("source.rgba", std::span(source.pixels.Bytes(), source.pixels.Size()));
        Run(fmt::format("convert -size {}x{} -depth 8 source.rgba -strip {} {}", width, height, options, name));
    }

    Image TheirPixels(const std::string& name, int width, int height)
    {
        Run("convert '" + name + "[0]' -depth 8 theirs.rgba");
        const FileBytes bytes = folder.ReadBytes("theirs.rgba");
        Image image(width, height);
        EXPECT_EQ(bytes.size(), image.pixels.Size());
        std::memcpy(image.pixels.Bytes(), bytes.data(), std::min(bytes.size(), image.pixels.Size()));
        return image;
    }

    Image OurPixels(const std::string& name)
    {
        Image image;
        EXPECT_TRUE(Load(image, folder.ReadBytes(name)));
        return image;
    }

    TempFolder folder;
};

struct ForeignFile
{
    const char* name;
    const char* options;
    /// For 16-bit samples, which are cut rather than rounded, and for 5-bit ones, which are not widened.
    int tolerance = 0;
};

TEST_F(OtherPrograms, TheirFilesDecodeToTheirPixels)
{
    const ForeignFile files[] = {
        {"rgba.png", ""},
        {"rgb.png", "-alpha off"},
        {"palette.png", "-alpha off -colors 12 -define png:color-type=3"},
        {"palette_alpha.png", "-channel A -threshold 50% +channel -colors 40 -define png:format=png8"},
        {"one_bit.png", "-alpha off -monochrome -define png:bit-depth=1 -define png:color-type=0"},
        {"grey_alpha.png", "-colorspace Gray -depth 8 -define png:color-type=4"},
        {"deep.png", "-blur 0x1 -depth 16 -define png:bit-depth=16", 1},
        {"interlaced.png", "-interlace PNG"},
        {"color.jpg", "-alpha off"},
        {"grey.jpg", "-alpha off -colorspace Gray"},
        {"progressive.jpg", "-alpha off -interlace JPEG"},
        {"rgba.tga", "-orient top-left"},
        {"runs.tga", "-alpha off -colors 3 -type TrueColor -compress RLE -orient top-left"},
        {"mapped.tga", "-alpha off -colors 30 -depth 8 -type Palette -orient top-left", 1},
        {"grey.tga", "-alpha off -colorspace Gray -depth 8 -orient top-left"},
        {"raw.psd", "-alpha off -compress None"},
        {"runs.psd", "-alpha off -compress RLE"},
        {"deep.psd", "-alpha off -depth 16", 1},
        {"rgba.dds", "-define dds:compression=none"},
        {"rgb.dds", "-alpha off -define dds:compression=none"},
        {"dxt1.dds", "-alpha off -define dds:compression=dxt1", 7},
        {"dxt5.dds", "-define dds:compression=dxt5", 7},
    };
    for (const ForeignFile& file : files)
    {
        SCOPED_TRACE(file.name);
        Make(file.name, file.options);
        EXPECT_LE(LargestDifference(OurPixels(file.name), TheirPixels(file.name, 22, 13)), file.tolerance);
    }
}

TEST_F(OtherPrograms, Jpeg2000FilesDecodeWithinTheirComponents)
{
    Make("source.ppm", "-alpha off", 40, 36);
    Run("opj_compress -i source.ppm -o plain.jp2 -n 3");
    const Image source = DetailedPicture(40, 36, false);
    EXPECT_EQ(LargestDifference(OurPixels("plain.jp2"), source), 0);

    Run("opj_compress -i source.ppm -o shifted.jp2 -n 3 -d 5,3");
    const Image shifted = OurPixels("shifted.jp2");
    ASSERT_EQ(std::pair(shifted.width, shifted.height), std::pair(45, 39));
    EXPECT_EQ(shifted.At(44, 38), source.At(39, 35));

    Run("opj_compress -i source.ppm -o sparse.jp2 -n 3 -s 2,2");
    const Image sparse = OurPixels("sparse.jp2");
    ASSERT_EQ(std::pair(sparse.width, sparse.height), std::pair(79, 71));
    EXPECT_EQ(sparse.At(20, 30), source.At(10, 15));
}

TEST_F(OtherPrograms, CmykJpegIsRefused)
{
    Make("inks.jpg", "-alpha off -colorspace CMYK");
    Image image(2, 2);
    EXPECT_FALSE(Load(image, folder.ReadBytes("inks.jpg")));
    EXPECT_EQ(image.width, 0);
}

TEST_F(OtherPrograms, TheyReadWhatWeWrite)
{
    const Image translucent = DetailedPicture(22, 13, true);
    const Image opaque = DetailedPicture(22, 13, false);
    FileBytes file;
    const auto expectSeenAs = [&](const std::string& name, bool saved, const Image& expected, double tolerance) {
        ASSERT_TRUE(saved) << name;
        folder.Write(name, file);
        // This version of ImageMagick only notes the row order of a TGA file, and applies it when asked.
        Run("convert " + name + " -auto-orient seen.png");
        EXPECT_LE(RootMeanSquareDifference(TheirPixels("seen.png", 22, 13), expected), tolerance) << name;
    };
    expectSeenAs("rgba.png", SavePNG(translucent, file, true), translucent, 0);
    expectSeenAs("rgb.png", SavePNG(translucent, file, false), opaque, 0);
    expectSeenAs("rgba.tga", SaveTGA(translucent, file), translucent, 0);
    expectSeenAs("color.jpg", SaveJPEG(translucent, file, 95), opaque, 5);
    expectSeenAs("lossless.jp2", SaveJPEG2000(translucent, file, 0), opaque, 0);
    expectSeenAs("dxt1.dds", SaveDDS(opaque, file, DxtVariant::DXT1), opaque, 8);
    expectSeenAs("dxt3.dds", SaveDDS(translucent, file, DxtVariant::DXT3), translucent, 8);
    expectSeenAs("dxt5.dds", SaveDDS(translucent, file, DxtVariant::DXT5), translucent, 8);
}

TEST_F(OtherPrograms, TheyReadAScreenshotWhoseRowsNeedPadding)
{
    const Image picture = DetailedPicture(1366, 3, false);
    const auto bitmap = Engine::MakeRef<CBitmap>();
    bitmap->Assign(Image(picture));
    ASSERT_TRUE(bitmap->SaveBMP(folder.Path("shot.bmp")));
    EXPECT_EQ(LargestDifference(TheirPixels("shot.bmp", 1366, 3), picture), 0);
    EXPECT_FALSE(bitmap->SaveBMP(folder.Path("no/such/folder.bmp")));
    EXPECT_FALSE(bitmap->SaveBMP("/dev/full"));
}

TEST_F(OtherPrograms, TheirFilesSurviveDamage)
{
    const ForeignFile files[] = {
        {"palette.png", "-colors 4 -interlace PNG -define png:format=png8"},
        {"progressive.jpg", "-alpha off -interlace JPEG"},
        {"mapped.tga", "-alpha off -colors 3 -type Palette -compress RLE"},
        {"runs.psd", "-compress RLE"},
        {"rgba.dds", "-define dds:compression=none"},
    };
    for (const ForeignFile& file : files)
    {
        SCOPED_TRACE(file.name);
        Make(file.name, file.options, 6, 5);
        ExpectSurvivesDamage(folder.ReadBytes(file.name), [](std::span<const uint8_t> bytes) {
            Image image;
            if (!Load(image, bytes))
                throw Engine::CException();
        });
    }
}

} // namespace
