#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/software/graphics_sftw.h"
#include "engine/graphics/software/software_driver.h"
#include "tests/support/graphics/scene_drawing.h"
#include "tests/support/graphics/screen_reader.h"
#include "tests/support/graphics/scripted_events.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Graphics;
using namespace Testing;
using Platform::PixelRect;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class SoftwareDriverTest : public testing::Test
{
protected:
    std::vector<PixelRect> Flip()
    {
        graphics->gFlipBuffers();
        const auto rects = static_cast<CGraphics_SFTW&>(*graphics).GetCopiedRects();
        return {rects.begin(), rects.end()};
    }

    /// A backdrop, a half-transparent sprite at the place, and a veil over both.
    Picture DrawFrame(int x, int y)
    {
        return graphics.Render([&] {
            CDrawList list(*graphics);
            const auto draw = [&](DrawItem item) {
                item.texture = texture;
                list.Draw(item);
            };
            const CDrawParams plain(*graphics);
            draw(plain.At(0, 0).Scaled(64, 32));
            draw(plain.At(x, y).Scaled(4, 4).Colored(0x80FFFFFF));
            list.Draw(plain.At(0, 0).Scaled(200, 100).Colored(0x40102030));
        });
    }

    ScriptedEvents events;
    TestGraphics graphics{{.gameWidth = 200, .gameHeight = 100}, nullptr, CreateGraphics_SFTW};
    CTextureList textures{*graphics};
    CRefPointer<CTextureHandle> texture = textures.Create({.source = FourColors(), .releaseSourcePixels = false});
    const PixelRect whole{0, 0, 200, 100};
};
} // namespace

TEST_F(SoftwareDriverTest, CopiesOnlyTheCellsThatChanged)
{
    EXPECT_THAT(Flip(), IsEmpty());
    const Picture first = DrawFrame(70, 10);
    EXPECT_THAT(Flip(), ElementsAre(whole));
    EXPECT_TRUE(SamePicture(DrawFrame(70, 10), first));
    EXPECT_THAT(Flip(), IsEmpty());

    // The grid takes in one more cell to the right and below; the last ones are cut at the screen's edge.
    const Picture moved = DrawFrame(194, 60);
    EXPECT_THAT(Flip(), testing::UnorderedElementsAre(PixelRect{64, 0, 192, 96}, PixelRect{192, 48, 200, 100}));
    EXPECT_FALSE(SamePicture(moved, first));

    ASSERT_TRUE(graphics->ChangeVideoMode(graphics->GetMode()));
    EXPECT_THAT(Flip(), IsEmpty());
    EXPECT_TRUE(SamePicture(DrawFrame(194, 60), moved));
    EXPECT_THAT(Flip(), ElementsAre(whole));

    DrawFrame(194, 60);
    events.Post(Platform::Event::Kind::Expose);
    graphics->ProcessMessages(false);
    EXPECT_THAT(Flip(), ElementsAre(whole));
}

TEST_F(SoftwareDriverTest, PresentsNothingOfAFrameThatHasNotEnded)
{
    DrawFrame(70, 10);
    EXPECT_THAT(Flip(), ElementsAre(whole));

    graphics.BeginFrame();
    CDrawList list(*graphics);
    list.Draw(CDrawParams(*graphics).At(0, 0).Scaled(200, 100).Colored(0xFF102030));
    list.Flush();
    graphics->RedrawDirtyRegions();
    EXPECT_THAT(Flip(), IsEmpty());

    graphics->gEndScene();
    EXPECT_THAT(Flip(), ElementsAre(whole));
}

TEST_F(SoftwareDriverTest, ShowsNewTexelsInAFrameThatIsOtherwiseStill)
{
    const Picture before = DrawFrame(70, 10);
    texture->GetTexture()->SetBitmap(MakeBitmap(2, 2, {kBlue, kRed, kRed, kRed}));
    texture->GetTexture()->UpdateRect({0, 0, 500, 1});
    const Picture after = DrawFrame(70, 10);
    EXPECT_EQ(after.At(0, 0), before.At(0, 40));
    EXPECT_EQ(after.At(100, 0), before.At(0, 0));
    EXPECT_EQ(after.At(100, 40), before.At(100, 40));
}

TEST_F(SoftwareDriverTest, KeepsWhatIsDrawnAtOnceInItsPlaceAmongTheQueuedDrawing)
{
    // A square strip with the four colours, and a dark bar queued after it over its right half.
    const auto frame = [&](bool withStrip) {
        return graphics.Render([&] {
            const std::vector<QuadVertex> strip{{100, 10, 0, kWhite, 0, 0},
                                                {140, 10, 0, kWhite, 1, 0},
                                                {100, 50, 0, kWhite, 0, 1},
                                                {140, 50, 0, kWhite, 1, 1}};
            if (withStrip)
                graphics->GetRenderQueue().DrawTexturedStrip(strip, texture);
            CDrawList list(*graphics);
            list.Draw(CDrawParams(*graphics).At(120, 10).Scaled(20, 40).Colored(0xFF102030));
        });
    };
    const auto colorsAt = [](const Picture& picture) {
        return std::vector{picture.At(105, 15), picture.At(105, 45), picture.At(135, 45), picture.At(125, 15)};
    };

    EXPECT_THAT(colorsAt(frame(true)), ElementsAre(kRed, kBlue, 0xFF102030, 0xFF102030));
    EXPECT_THAT(Flip(), ElementsAre(whole));
    EXPECT_THAT(colorsAt(frame(true)), ElementsAre(kRed, kBlue, 0xFF102030, 0xFF102030));
    EXPECT_THAT(Flip(), IsEmpty());

    // Where it was, the backdrop is drawn again and shown: columns 1 to 3 and rows 0 to 2, cut at the edge.
    EXPECT_THAT(colorsAt(frame(false)), ElementsAre(kBlack, kBlack, 0xFF102030, 0xFF102030));
    EXPECT_THAT(Flip(), ElementsAre(PixelRect{64, 0, 200, 100}));
}

TEST_F(SoftwareDriverTest, LeavesATextureEmptyUntilItsPixelsAreBack)
{
    const auto bitmap = FourColors();
    const auto released = graphics->CreateHardwareTexture({.source = bitmap});
    ASSERT_TRUE(graphics->ChangeVideoMode(graphics->GetMode()));
    const auto show = [&] {
        graphics->gSetTexture(0, released.Get());
        DrawQuad(*graphics, {0, 0, 8, 8});
        return ReadScreen(*graphics).At(7, 0);
    };
    EXPECT_FALSE(released->IsCreated());
    EXPECT_EQ(show(), kBlack);

    bitmap->Assign(std::move(FourColors()->GetData()));
    released->Restore();
    EXPECT_EQ(show(), kGreen);
}

TEST_F(SoftwareDriverTest, AssemblesEachKindOfPrimitiveWithinItsBuffersAndTarget)
{
    // The corners of four squares in a row, each clockwise from its top left.
    std::vector<Vertex> corners;
    for (float left = 0; left < 16; left += 4)
        corners.insert(corners.end(), {{left, 0}, {left + 4, 0}, {left + 4, 4}, {left, 4}});
    const auto vertices = MakeVertices(*graphics, corners);
    const auto indices = graphics->CreateIndexBuffer(12, IndexFormat::Bits32);
    std::ranges::copy(std::array{12, 13, 14, 15, 0, 1, 2, 0x10003, 4, 5, 6, 7}, static_cast<int*>(indices->GetData()));

    const struct
    {
        Primitive kind;
        int first, count;
        bool indexed, textured;
        int pixelsDrawn;
    } cases[] = {
        {Primitive::Quads, 1, 2, false, false, 28},        {Primitive::Quads, 0, 99, true, true, 16},
        {Primitive::Triangles, 0, 1, false, true, 10},     {Primitive::Triangles, 0, 1, false, false, 0},
        {Primitive::TriangleFan, 4, 2, false, true, 16},   {Primitive::TriangleStrip, 4, 2, false, true, 14},
        {Primitive::TriangleStrip, 14, 9, false, true, 0}, {Primitive::Lines, 0, 8, false, true, 0},
    };
    for (const auto& each : cases)
    {
        // Narrower than the row: it cuts the third square and misses the fourth.
        const auto target = graphics->CreateRenderTarget(11, 4, graphics->ChooseTextureFormat(kDefaultPixelFormat, 8));
        graphics->SetRenderTarget(target.Get());
        graphics->gSetTexture(0, each.textured ? texture->GetTexture() : nullptr);
        graphics->gDrawPrimitive(each.kind, *vertices, each.first, each.count, each.indexed ? indices.Get() : nullptr);
        const uint32_t* pixels = static_cast<CRenderTarget_SFTW&>(*target).GetPixels().pixels;
        EXPECT_EQ(44 - std::count(pixels, pixels + 44, 0u), each.pixelsDrawn) << &each - cases;
    }
}

TEST_F(SoftwareDriverTest, KeepsAVertexBufferWithinReachOutsideALock)
{
    const auto vertices = graphics->CreateVertexBuffer(4, 12, VertexFormat::Position, false);
    auto* const locked = static_cast<std::byte*>(vertices->Lock(12, 24, false));
    EXPECT_EQ(vertices->GetData(), locked);
    vertices->Unlock();
    EXPECT_EQ(vertices->GetData(), locked - 12);
}

TEST_F(SoftwareDriverTest, GoesBackToTheOldModeWhenTheBackBufferCannotBeHad)
{
    const Picture before = DrawFrame(70, 10);
    GraphicsModeParams huge = graphics->GetMode();
    huge.gameWidth = huge.gameHeight = 1 << 20;
    EXPECT_FALSE(graphics->ChangeVideoMode(huge));
    EXPECT_TRUE(SamePicture(DrawFrame(70, 10), before));
}
