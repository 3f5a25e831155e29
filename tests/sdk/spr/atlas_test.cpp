#include "sdk/spr/edge_bleeding.h"
#include "sdk/spr/rect_packer.h"
#include "sdk/spr/sprite_packer.h"
#include "tests/sdk/spr/loaded_set.h"
#include "tests/support/image/pictures.h"
#include "tests/support/matchers.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

namespace
{

using namespace Engine;
using namespace Engine::Graphics;
using namespace SprSDK;
using namespace Testing;
using testing::ElementsAre;

void Fill(CBitmapData& picture, const CRect& rect, uint32_t color)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        std::fill(picture.Row(y) + rect.left, picture.Row(y) + rect.right, color);
}

/// A picture with clear margins, a hole and an opaque patch.
CBitmapData Prop(int width, int height, int seed)
{
    CBitmapData picture = DetailedPicture(width, height, true, seed);
    Fill(picture, {width / 2, 0, width, height / 2}, 0xFF000000 + seed);
    Fill(picture, {0, 0, 3, height}, 0);
    Fill(picture, {0, height - 2, width, height}, 0);
    Fill(picture, {width / 4, height / 2, width / 2, height * 3 / 4}, 0);
    return picture;
}

TEST(Atlas, EveryPixelComesBackHoweverFramesAreCutAndTurned)
{
    const CPoint sizes[] = {{150, 70}, {12, 55}, {58, 11}, {9, 40}, {41, 9}, {30, 30}, {7, 50}, {5, 5}};
    for (int split = -1; split <= 3; ++split)
    {
        SCOPED_TRACE(split);
        Authoring::CSpriteFileWriter writer;
        CompressionProfile& profile = writer.GetProfile();
        profile.pageWidth = 64;
        profile.pageHeight = 48;
        profile.border = split != 0;
        profile.alignTo8 = split % 2 != 0;
        profile.alphaSplit = split >= 0;
        for (int index = 0; index < std::ssize(sizes); ++index)
            writer.AddFrame("prop", Prop(sizes[index].x, sizes[index].y, index)).splitType = SplitType{split};

        const LoadedSet set(writer.ToBytes());
        EXPECT_GT(set.GetImages().size(), 1u);
        int turned = 0;
        for (int index = 0; index < std::ssize(sizes); ++index)
        {
            EXPECT_EQ(LargestDifference(set.Render("prop", index), Prop(sizes[index].x, sizes[index].y, index)), 0);
            turned += std::ranges::count(set.FindSprite("prop")->frames[index].parts, true, &CSpritePart::turned);
        }
        EXPECT_GT(turned, 0);
    }
}

class AtlasTest : public testing::Test
{
protected:
    const std::vector<CSpritePart>& Pack(CBitmapData picture, std::string_view name = {})
    {
        sprite.sourceImages.clear();
        set.Clear();
        project.CreateSourceImage(sprite, std::move(picture), name);
        estimate = SpritePacker::Pack(project, set);
        return set.FindSprite("sprite")->frames.at(0).parts;
    }

    /// Left, top, right and bottom of each part in its frame.
    std::vector<std::array<int, 4>> Cells(CBitmapData picture)
    {
        std::vector<std::array<int, 4>> cells;
        for (const CSpritePart& part : Pack(std::move(picture)))
            cells.push_back({part.x, part.y, part.x + part.Width(), part.y + part.Height()});
        return cells;
    }

    static auto Cell(int left, int top, int right, int bottom) { return std::array{left, top, right, bottom}; }

    CSprProject project;
    CSprProjectSprite& sprite = *project.AddSprite("sprite");
    CompressionProfile& profile = CompressionProfile::GetDefault(project);
    CSprSpriteSet set;
    int64_t estimate = 0;
};

TEST_F(AtlasTest, TrimmingKeepsOnePixelAroundWhatIsVisible)
{
    CBitmapData picture(20, 10);
    EXPECT_THAT(Cells(picture), ElementsAre(Cell(0, 0, 1, 1)));
    Fill(picture, {5, 0, 8, 4}, kPackedWhite);
    EXPECT_THAT(Cells(picture), ElementsAre(Cell(4, 0, 9, 5)));
    EXPECT_FALSE(set.FindSprite("sprite")->wholeFrames);
    sprite.trim = false;
    EXPECT_THAT(Cells(picture), ElementsAre(Cell(0, 0, 20, 10)));
    EXPECT_TRUE(set.FindSprite("sprite")->wholeFrames);
    EXPECT_EQ(estimate, 1 << 20);
}

TEST_F(AtlasTest, BordersRepeatTheEdgesAndShortenTheGridStep)
{
    profile.border = profile.alignTo8 = true;
    EXPECT_THAT(Cells(CBitmapData(600, 100, kPackedWhite)), ElementsAre(Cell(0, 0, 508, 100), Cell(508, 0, 600, 100)));

    const CBitmapData picture = DetailedPicture(10, 10, false);
    const CSpritePart& part = Pack(picture).at(0);
    EXPECT_EQ(std::tie(part.left, part.top, part.translucent), std::tuple(3, 3, false));
    EXPECT_EQ(part.image->GetData().At(15, 0), picture.At(9, 0));
    EXPECT_EQ(part.image->GetData().At(16, 0), 0u);
}

TEST_F(AtlasTest, AlphaSplitsCutAlongTheAlphaClasses)
{
    profile.pageWidth = profile.pageHeight = 32;
    profile.trim = false;
    sprite.forcedSplit = true;
    EXPECT_THAT(Cells(CBitmapData(64, 64, kPackedWhite)),
                ElementsAre(Cell(0, 0, 32, 32), Cell(0, 32, 32, 64), Cell(32, 0, 64, 32), Cell(32, 32, 64, 64)));

    CBitmapData picture(30, 8);
    Fill(picture, {12, 0, 30, 8}, kPackedWhite);
    EXPECT_THAT(Cells(picture), ElementsAre(Cell(8, 0, 30, 8)));
    sprite.splitType = SplitType::OpaqueBlocksApart;
    EXPECT_THAT(Cells(picture), ElementsAre(Cell(16, 0, 30, 8), Cell(8, 0, 16, 8)));
    sprite.splitType = SplitType::OpaqueRectangleApart;
    EXPECT_THAT(Cells(picture), ElementsAre(Cell(12, 0, 30, 8), Cell(0, 0, 12, 8)));
    sprite.splitType = SplitType::WithoutTransparentRectangle;
    EXPECT_THAT(Cells(picture), ElementsAre(Cell(12, 0, 30, 8)));
}

TEST_F(AtlasTest, BlendingLaysPixelsOverTheEmptyPage)
{
    sprite.blend = true;
    EXPECT_EQ(Pack(CBitmapData(1, 1, 0x80FF6400)).at(0).image->GetData().At(0, 0), 0x40803200u);
}

TEST_F(AtlasTest, AnOutlineOfEitherDirectionBecomesAMeshInsideTheCell)
{
    sprite.languageSuffix = true;
    for (const float sign : {1.0f, -1.0f})
    {
        sprite.outlines = {{"hand.png", CSpline()}};
        CSpline& spline = sprite.outlines[0].spline;
        for (const CVector3& corner : {CVector3(4, 4, 0), {20, 4, 0}, {20, 20, 0}, {4, 20, 0}})
            spline.AddCorner(sign > 0 ? corner : CVector3(corner.y, corner.x, 0));
        spline.UpdateTangents();

        const SpriteMesh& mesh = Pack(CBitmapData(10, 10, kPackedWhite), "hand_EN.png").at(0).mesh;
        float area = 0;
        for (size_t index = 0; index < mesh.indices.size(); index += 3)
        {
            const auto corner = [&](size_t offset) { return mesh.vertices.at(mesh.indices[index + offset]); };
            area += std::abs((corner(1).x - corner(0).x) * (corner(2).y - corner(0).y) -
                             (corner(1).y - corner(0).y) * (corner(2).x - corner(0).x)) /
                    2;
            EXPECT_FLOAT_EQ(corner(0).u, corner(0).x / 512);
        }
        EXPECT_NEAR(area, 36, 0.01);
    }
    EXPECT_TRUE(Pack(CBitmapData(10, 10), "hand.png").at(0).mesh.indices.empty());
}

TEST_F(AtlasTest, ImpossibleSettingsAreRefusedBeforeAnyPageIsMade)
{
    const auto pack = [&] { Pack(CBitmapData(20, 20, kPackedWhite)); };
    profile.pageWidth = 20;
    profile.alignTo8 = true;
    EXPECT_THAT(pack, ThrowsWith("Result texture size is too small!\nPlease choose larger size."));
    profile = {.pageHeight = 4, .border = true};
    EXPECT_THAT(pack, ThrowsWith("too small"));
    profile = {.alphaSplit = true};
    sprite.blocksDown = 0;
    EXPECT_THAT(pack, ThrowsWith("divisor"));
    EXPECT_TRUE(set.GetImages().empty());
}

TEST(Atlas, ColorsBleedOutwardsRingByRing)
{
    CBitmapData page(5, 1);
    page.At(0, 0) = 0xFF0000FF;
    page.At(2, 0) = 0x01FF0000;
    BleedEdgeColors(page);
    EXPECT_THAT(PixelsOf(page), ElementsAre(0xFF0000FF, 0x7F007F, 0x01FF0000, 0xFF0000, 0xFF0000));
}

TEST(RectPacker, TurnsWhatThenFitsAndOpensPagesForTheRest)
{
    RectPacker packer(128, 128);
    packer.Add(100, 50, true);
    packer.Add(50, 100, true);
    packer.Add(90, 90, true);
    packer.Pack();
    EXPECT_EQ(packer.TakeResult(100, 50, false)->rect, CRect(0, 0, 100, 50));
    EXPECT_EQ(packer.TakeResult(100, 50, false), nullptr);
    EXPECT_EQ(packer.TakeResult(50, 100, true)->rect, CRect(0, 50, 100, 100));
    EXPECT_EQ(packer.TakeResult(90, 90, false)->page, 1);

    packer.Add(129, 1, true);
    EXPECT_THAT([&] { packer.Pack(); }, ThrowsWith("fits no page"));
}

} // namespace
