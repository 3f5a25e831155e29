#include "tests/sdk/spr/loaded_set.h"
#include "tests/support/damage.h"
#include "tests/support/image/pictures.h"
#include "tests/support/matchers.h"

namespace
{

using namespace Engine;
using namespace Engine::Graphics;
using namespace SprSDK;
using namespace Testing;
using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;

constexpr uint32_t kTenAsFloat = 0x41200000;
constexpr uint32_t kOneAsFloat = 0x3F800000;

/// A 3 x 2 picture whose pixels are the numbers 1 to 6.
const Bytes kPage =
    Bytes().Words({FourCC("QIMG"), 0x10000, 1, 0x10000, 32, 8, 8, 8, 8, 0, 8, 16, 24, 255, 0, 3, 2, 1, 2, 3, 4, 5, 6});
const auto kPageSize = static_cast<uint32_t>(kPage.size());

Bytes Text(std::string_view text)
{
    CMemoryStream stream;
    CArchive(stream, CArchive::Mode::Write).WriteString(text);
    return Bytes().Add(stream.CopyBytes());
}

Bytes Prologue(uint32_t version)
{
    return Bytes().Words({0x6D696E61, version, 77, 78, 4, 0xDEADBEEF, 0x00727073, version, 0});
}

/// No profiles, no chunks around sprites and frames, the picture inside its header, the frame a grid of 2 x 2 cells.
Bytes OldestFile()
{
    Bytes file = Prologue(0x1015).Words({0x1413, 0x1001, 0, 1, kPageSize}).Add(kPage).Words({0, 4});
    file.Words({0x1100, 0x1001, 0, 1}).Add(Text("old")).Words({kTenAsFloat, 2, 1, 0, 6, 1});
    file.Words({3, 2, 2, 2, 99});
    return file.Words({0, 1, 1, 2, 3, 0, 1, 0, 2, 1, 0, 0, 2, 1, 3, 0, 0, 0, 1, 2});
}

struct CurrentFile
{
    uint32_t version = 0x101C;
    uint32_t profileChunk = 0x1001;
    uint32_t profileId = 1001;
    uint32_t alphaBits = 5;
    uint32_t spriteChunk = 0x1202;
    uint32_t imageIndex = 0;
    /// A turned part: it covers the columns from left to left + bottom - top, the rows from top to top + right - left.
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 3;
    int32_t right = 2;
    uint32_t meshIndex = 0;
    Bytes mask;

    Bytes Build() const
    {
        Bytes file = Prologue(version).Words({0x1413, 0x1002, 0, 0xE140, 0x1001, 0, 1, profileChunk, 0x1019, 0});
        file.Add(Text("wide")).Words({64, 128, 12, 9, 60, 70, 4, 1, 3 | 101 << 16, 7, 2, 1, 6, 3});
        file.Words({1, profileId, kPageSize, static_cast<uint32_t>(mask.size()), alphaBits});
        file.Words({0x1100, 0x1001, 0, 1, spriteChunk, 0x102, 0}).Add(Text("new")).Words({kTenAsFloat, 0, 0, 1, 5, 1});
        file.Words({0xCCCC, 5, 0, 3, 3, 1, imageIndex});
        file.Words({static_cast<uint32_t>(top), static_cast<uint32_t>(left), static_cast<uint32_t>(bottom),
                    static_cast<uint32_t>(right), 1, 0, 2, 0});
        file.Words({0, 1, kTenAsFloat, 0, kOneAsFloat, 0, 3, 0, 0, meshIndex});
        return file.Add(kPage).Add(mask);
    }
};

TEST(SpriteFile, TheOldestLayoutLoads)
{
    const LoadedSet set(OldestFile());
    const CSprite& sprite = *set.FindSprite("old");
    EXPECT_EQ(std::tie(sprite.frameRate, sprite.loopCount, sprite.reverse, sprite.pingPong),
              std::tuple(10.0f, 2u, true, false));
    EXPECT_EQ(std::tie(sprite.releasePixels, sprite.mipmaps, sprite.wholeFrames), std::tuple(false, true, false));
    EXPECT_THAT(PixelsOf(set.Render("old")), ElementsAre(5, 6, 4, 3, 1, 2));
    EXPECT_EQ(set.GetImages()[0]->GetProfile()->alphaBits, 4);
}

TEST(SpriteFile, TheCurrentLayoutLoads)
{
    const LoadedSet set(CurrentFile().Build());
    const CompressionProfile& p = *set.GetProfiles().at(0);
    EXPECT_EQ(p.name, "wide");
    EXPECT_EQ(std::tie(p.pageWidth, p.pageHeight, p.colorQuality, p.alphaQuality), std::tuple(128, 64, 60, 70));
    EXPECT_EQ(std::tie(p.colorCodec, p.alphaCodec, p.blockFormat),
              std::tuple(ColorCodec::Dds, AlphaCodec::Png, DxtVariant::DXT5));
    EXPECT_EQ(std::tie(p.compressedTextureOption, p.alphaBits, p.alphaThreshold), std::tuple(1, 5, 100));
    EXPECT_EQ(std::tie(p.colorDither, p.alphaDither, p.pixelFormatIndex),
              std::tuple(Dither::Noise, Dither::Ordered, 6));
    EXPECT_EQ(std::tie(p.alignTo8, p.border, p.trim, p.alphaSplit), std::tuple(true, true, false, false));

    const CSprite& sprite = *set.FindSprite("new");
    EXPECT_TRUE(sprite.pingPong && sprite.releasePixels && sprite.wholeFrames);
    EXPECT_THAT(PixelsOf(set.Render("new")), ElementsAre(0, 1, 4, 0, 2, 5, 0, 3, 6));
    const CSpritePart& part = sprite.frames[0].parts[0];
    EXPECT_FALSE(part.translucent);
    EXPECT_EQ(std::tie(part.mesh.vertices.at(0).x, part.mesh.vertices[0].u), std::tuple(10.0f, 1.0f));
    EXPECT_FLOAT_EQ(part.GetUVRect().right, 1);
    EXPECT_FLOAT_EQ(part.GetUVRect().bottom, 1);
    part.image->GetData() = {};
    EXPECT_FLOAT_EQ(part.GetUVRect().right, 3.0f / 128);

    EXPECT_FALSE(LoadedSet(CurrentFile{.version = 0x101A}.Build()).FindSprite("new")->wholeFrames);
}

TEST(SpriteFile, LayoutsInBetweenLoad)
{
    Bytes file = Prologue(0x1019).Words({0x1413, 0x1002, 0, 0xE140, 0x1001, 0, 2});
    file.Words({0xE071, 0, 0, 40, 256, 32, 8, 4, 7});
    file.Words({0x1001, 0x1016, 0, 16, 8, 6, 0, 1, 2, 0, 8, 0, 4});
    // Codec 4 has no mask, so the four bytes that claim to be one are passed over.
    file.Words({1, 40, kPageSize}).Add(kPage).Words({4, 0xBAD, 8});
    file.Words({0x1100, 0x1001, 0, 1, 0x1202, 0x102, 0}).Add(Text("a")).Words({kTenAsFloat, 0, 0, 0, 0, 1});
    file.Words({0xCCCC, 2, 0, 3, 2, 1, 0, 0, 0, 2, 3, 0, 0});

    const LoadedSet set(file);
    const CompressionProfile& old = *set.GetProfiles().at(0);
    const CompressionProfile& later = *set.GetProfiles().at(1);
    EXPECT_EQ(std::tie(old.id, old.pageWidth, old.pageHeight), std::tuple(40, 256, 32));
    EXPECT_EQ(std::tie(later.id, later.pageWidth, later.alphaThreshold, later.alphaSplit),
              std::tuple(1001, 8, 128, true));
    EXPECT_TRUE(set.FindSprite("a")->wholeFrames && set.FindSprite("a")->frames[0].parts[0].translucent);
    EXPECT_THAT(PixelsOf(set.Render("a")), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(SpriteFile, BrokenFilesAreRefusedWithTheirReason)
{
    const std::pair<Bytes, const char*> cases[] = {
        {kPage, "Wrong spr file ID"},
        {Prologue(0x101C).Words({0x1414, 0x1002, 0}), "SPR File ID is wrong"},
        {CurrentFile{.version = 0x101D}.Build(), "SprSDK is outdated"},
        {CurrentFile{.profileChunk = 5}.Build(), "File Format not Supported"},
        {CurrentFile{.profileId = 1002}.Build(), "Unknown profile"},
        {CurrentFile{.alphaBits = 9}.Build(), "Invalid alpha bits"},
        {CurrentFile{.spriteChunk = 5}.Build(), "Sprite Loading ERROR!"},
        {CurrentFile{.imageIndex = 1}.Build(), "Invalid image index"},
        {CurrentFile{.right = 3}.Build(), "outside image"},
        {CurrentFile{.left = -1}.Build(), "Invalid rectangle"},
        {CurrentFile{.top = 2, .left = 4, .bottom = -1, .right = 2}.Build(), "outside image"},
        {CurrentFile{.top = 2, .left = 2, .bottom = -1, .right = 0}.Build(), "Invalid rectangle"},
        {CurrentFile{.meshIndex = 1}.Build(), "Invalid mesh index"},
        {CurrentFile{.mask = {1, 2, 3}}.Build(), "BitmapIO.Load Error"},
    };
    for (const auto& [file, message] : cases)
        EXPECT_THAT([&file = file] { LoadedSet set(file); }, ThrowsWith(message));
}

TEST(SpriteFile, PartsStoredFlippedOrEmptyLoad)
{
    struct Case
    {
        CurrentFile file;
        UVRect uv;
    };
    // The page is 3 x 2.
    const Case cases[] = {
        {{.top = 2, .left = 3, .bottom = -1, .right = 1}, {1, 1, 0, 0}},
        {{.top = 0, .left = -50, .bottom = 3, .right = -50}, {-50.0f / 3, 0, -47.0f / 3, 0}},
        {{.top = 7, .left = 9, .bottom = 7, .right = 2}, {3, 3.5f, 3, 0}},
    };
    for (const auto& [file, uv] : cases)
    {
        const LoadedSet set(file.Build());
        const CSpritePart& part = set.FindSprite("new")->frames.at(0).parts.at(0);
        EXPECT_EQ(part.Width(), file.right - file.left);
        EXPECT_EQ(part.Height(), file.bottom - file.top);
        const UVRect loaded = part.GetUVRect();
        EXPECT_THAT(std::vector({loaded.left, loaded.top, loaded.right, loaded.bottom}),
                    ElementsAre(FloatEq(uv.left), FloatEq(uv.top), FloatEq(uv.right), FloatEq(uv.bottom)));
        EXPECT_THAT(PixelsOf(set.Render("new")), Each(0)) << "a flipped or empty part copies nothing";
    }
}

TEST(SpriteFile, SurvivesDamage)
{
    for (const Bytes& file : {OldestFile(), CurrentFile().Build()})
    {
        ExpectSurvivesDamage(file, [](std::span<const uint8_t> bytes) {
            const LoadedSet set(bytes, true);
            for (const auto& image : set.GetImages())
                image->GetData().ToDefaultFormat();
        });
    }
}

CAnimBitmap& AddPage(CSprSpriteSet& set, CompressionProfile& profile, const CBitmapData& picture)
{
    CAnimBitmap& page = set.AddImage(set.CreateImage());
    page.SetProfile(&profile);
    page.GetData() = picture;
    return page;
}

CBitmapData RoundTrip(const CBitmapData& picture, const CompressionProfile& profile, bool mapped = false)
{
    CSprSpriteSet set;
    AddPage(set, set.AddProfileCopy(profile), picture);
    return LoadedSet(FileOf(set), mapped).GetImages().at(0)->GetData().ToDefaultFormat();
}

TEST(SpriteFile, EveryCodecBringsItsPageBack)
{
    using enum ColorCodec;
    const std::pair<CompressionProfile, double> cases[] = {
        {{}, 9},
        {{.colorCodec = TgaWithMask, .alphaCodec = AlphaCodec::OldPng}, 0},
        {{.colorCodec = PngWithMask, .alphaCodec = AlphaCodec::Jpeg2000, .alphaQuality = 1}, 0},
        {{.colorCodec = Tga}, 0},
        {{.colorCodec = Dds, .blockFormat = DxtVariant::DXT5}, 9},
        {{.colorCodec = Qimg, .pixelFormatIndex = 7}, 0},
        {{.colorCodec = Qimg, .pixelFormatIndex = 6}, 14},
        {{.colorCodec = Pvr, .compressedTextureOption = 1}, 14},
    };
    const CBitmapData picture = DetailedPicture(32, 32, true);
    for (const auto& [profile, tolerance] : cases)
    {
        SCOPED_TRACE(static_cast<int>(profile.colorCodec));
        const CBitmapData read = RoundTrip(picture, profile);
        EXPECT_LE(RootMeanSquareDifference(read, picture), tolerance);
        EXPECT_EQ(LargestDifference(RoundTrip(picture, profile, true), read), 0);
    }
    EXPECT_EQ(LargestDifference(RoundTrip(picture, {.colorCodec = Jpeg2000, .colorQuality = 1}),
                                DetailedPicture(32, 32, false)),
              0);
    EXPECT_EQ(RoundTrip(CBitmapData(4, 4), {.colorCodec = Pvr, .compressedTextureOption = 1}, true).width, 4);
}

TEST(SpriteFile, AlphaIsReducedAsTheProfileSays)
{
    const auto stored = [](uint32_t alpha, const CompressionProfile& profile) {
        return AlphaOf(RoundTrip(CBitmapData(4, 4, alpha << 24), profile).At(1, 1));
    };
    const int cases[][3] = {{4, 0x97, 0x9F}, {4, 0x88, 0x80}, {1, 0x80, 0xFF},
                            {1, 0x7F, 0},    {0, 0xFF, 0},    {8, 0x97, 0x97}};
    for (const auto& [bits, alpha, expected] : cases)
        EXPECT_EQ(stored(alpha, {.alphaCodec = AlphaCodec::Png, .alphaBits = uint16_t(bits)}), expected) << bits;
    EXPECT_EQ(stored(39, {.colorCodec = ColorCodec::Dds, .alphaThreshold = 40}), 0);
    EXPECT_EQ(stored(40, {.colorCodec = ColorCodec::Dds, .alphaThreshold = 40}), 255);
}

TEST(SpriteFile, ProfilesWithGapsInTheirNumbersStayWithTheirImages)
{
    CSprSpriteSet set;
    set.AddDefaultProfile();
    CompressionProfile& second = set.AddProfileCopy({.name = "second"});
    second.id = 1003;
    EXPECT_EQ(set.AddDefaultProfile().id, 1002);
    EXPECT_EQ(set.AddProfileCopy(second).id, 1004);
    AddPage(set, second, CBitmapData(2, 2));
    EXPECT_EQ(LoadedSet(FileOf(set)).GetImages().at(0)->GetProfile()->name, "second");
}

TEST(SpriteFile, ParallelWritingGivesTheSameBytesOrTheSameFailure)
{
    CSprSpriteSet set;
    CompressionProfile& profile = set.AddDefaultProfile();
    for (int page = 0; page < 20; ++page)
        AddPage(set, profile, DetailedPicture(24, 24, true, page));
    const std::vector<uint8_t> serial = FileOf(set);
    set.SetParallelCompression(true);
    EXPECT_EQ(FileOf(set), serial);

    CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    CompressionProfile& broken = set.AddProfileCopy({.alphaCodec = AlphaCodec{3}});
    set.GetImages()[2]->SetProfile(&broken);
    EXPECT_THAT([&] { set.WriteFile(archive); }, ThrowsWith("CompressAlpha(...) : FAILED"));
    broken.colorCodec = ColorCodec::Pvr;
    EXPECT_THAT([&] { set.WriteFile(archive); }, ThrowsWith("CompressImage(...) : FAILED"));
    EXPECT_EQ(stream.Size(), 0);
}

TEST(Sprite, FramesFollowTheClock)
{
    const std::pair<SpriteSettings, std::vector<int>> cases[] = {
        {{.frameRate = 10}, {0, 1, 2, 0, 1, 2, 0}},
        {{.frameRate = 10, .loopCount = 1, .reverse = true}, {2, 1, 0, -1, -1, -1, -1}},
        {{.frameRate = 10, .loopCount = 1, .pingPong = true}, {0, 1, 2, 2, 1, 0, -1}},
        {{.frameRate = 10, .reverse = true, .pingPong = true}, {2, 1, 0, 0, 1, 2, 2}},
    };
    CSprSpriteSet set;
    CSprite sprite(set);
    EXPECT_EQ(sprite.FrameAtTime(0), CSprite::kNoFrame);
    sprite.frames.resize(3);
    for (const auto& [settings, frames] : cases)
    {
        static_cast<SpriteSettings&>(sprite) = settings;
        for (size_t step = 0; step < frames.size(); ++step)
            EXPECT_EQ(sprite.FrameAtTime(0.05 + 0.1 * step), frames[step]) << step;
    }
}

} // namespace
