#include "engine/graphics/d3d8/d3d8_driver.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/video_mode_list.h"
#include "tests/support/captured_log.h"
#include "tests/support/graphics/fake_display.h"
#include "tests/support/graphics/scene_drawing.h"
#include "tests/support/graphics/scripted_events.h"
#include "tests/support/matchers.h"

#include <numeric>

using namespace Engine;
using namespace Engine::Graphics;
using namespace Testing;
using testing::HasSubstr;

namespace
{
constexpr int kSize = 16;
constexpr CRectF kScreen(0, 0, kSize, kSize);
constexpr VideoMode kSmall{kSize, kSize, 60, 32};
constexpr VideoMode kRefused{96, 48, 60, 32};

class D3D8Test : public testing::Test
{
protected:
    D3D8Test()
    {
        graphics->GetVideoModes().Clear();
        display.modes = {kSmall, kRefused, display.desktop};
        display.refused = {kRefused};
        graphics->GetVideoModes().EnumVideoModes(listener);
    }

    Picture Show(CHardwareTexture* texture)
    {
        return graphics.Render([&] {
            graphics->gSetTexture(0, texture);
            DrawQuad(*graphics, kScreen);
        });
    }

    /// The colour that a quad over the whole screen leaves, drawn after `prepare`.
    uint32_t ColorAfter(const std::function<void()>& prepare, uint32_t color = kWhite, float z = 0)
    {
        const auto draw = [&] {
            prepare();
            DrawQuad(*graphics, kScreen, color, z);
        };
        return graphics.Render(draw).At(4, 4);
    }

    bool GoFullscreen(const VideoMode& mode)
    {
        return graphics->ChangeVideoMode(
            {.gameWidth = mode.width, .gameHeight = mode.height, .colorBits = 24, .fullscreen = true});
    }

    CapturedLog log;
    FakeDisplay display;
    ScriptedEvents events;
    ClockListener listener;
    TestGraphics graphics{{.gameWidth = kSize, .gameHeight = kSize, .depthBits = 16}, &listener, CreateGraphics_D3D8};
    CRefPointer<CHardwareTexture> fourColors =
        graphics->CreateHardwareTexture({.source = FourColors(), .releaseSourcePixels = false});
};
} // namespace

TEST_F(D3D8Test, DrawsMoreQuadsAtOnceThanTheSharedIndicesCover)
{
    // Only the quads at the seams of the batches have any size: one pixel each, in a row.
    const int visible[] = {0, 1, 2048, 2049, 4096, 4097, 5000, 5001};
    std::vector<Vertex> corners(4 * 5002);
    float x = 0;
    for (const int quad : visible)
    {
        std::ranges::copy(std::array<Vertex, 4>{{{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}}}, &corners[4 * quad]);
        ++x;
    }
    const auto vertices = MakeVertices(*graphics, corners);
    Picture expected(kSize, kSize, kBlack);
    FillRect(expected, {1, 0, 7, 1}, kWhite);
    EXPECT_TRUE(SamePicture(graphics.Render([&] { graphics->gDrawPrimitive(Primitive::Quads, *vertices, 1, 5000); }),
                            expected));
}

TEST_F(D3D8Test, CountsEachKindOfPrimitiveAndDrawsNothingFromBeyondABuffer)
{
    std::vector<Vertex> corners;
    for (float left = 0; left < kSize; left += 4)
        corners.insert(corners.end(),
                       {{left + 0.5f, 0.5f}, {left + 3.5f, 0.5f}, {left + 3.5f, 3.5f}, {left + 0.5f, 3.5f}});
    const auto vertices = MakeVertices(*graphics, corners);
    const auto indices = graphics->CreateIndexBuffer(19, IndexFormat::Bits32);
    ASSERT_TRUE(indices->Lock());
    std::iota(static_cast<uint32_t*>(indices->GetData()), static_cast<uint32_t*>(indices->GetData()) + 19, 0);
    indices->Unlock();
    const auto draw = [&](Primitive kind, int first, int count, CIndexBuffer* through) {
        return graphics.Render([&] { graphics->gDrawPrimitive(kind, *vertices, first, count, through); });
    };

    const struct
    {
        Primitive kind;
        int first, count, firstSquare, lastSquare;
    } cases[] = {{Primitive::Points, 4, 5, 1, 2},        {Primitive::Lines, 2, 4, 1, 2},
                 {Primitive::LineStrip, 4, 5, 1, 2},     {Primitive::Triangles, 4, 1, 3, 3},
                 {Primitive::TriangleStrip, 4, 2, 1, 1}, {Primitive::TriangleFan, 8, 2, 2, 2}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.kind));
        const Picture plain = draw(each.kind, each.first, each.count, nullptr);
        EXPECT_EQ(BoundsOfDrawing(plain).left / 4, each.firstSquare);
        EXPECT_EQ((BoundsOfDrawing(plain).right - 1) / 4, each.lastSquare);
        EXPECT_TRUE(SamePicture(draw(each.kind, each.first, each.count, indices.Get()), plain));
    }
    EXPECT_TRUE(BoundsOfDrawing(draw(Primitive::Triangles, 0, 6, nullptr)).IsEmpty());
    EXPECT_TRUE(BoundsOfDrawing(draw(Primitive::Triangles, 0, 6, indices.Get())).IsEmpty());
    EXPECT_THAT([&] { vertices->Lock(24, vertices->GetByteSize(), false); },
                ThrowsWith("CVertexBuffer_D3D8::Lock() : "));
}

TEST_F(D3D8Test, MakesTexturesSquareAndNeedsTheirPixelsToRestoreThem)
{
    const auto bitmap = MakeRef<CBitmap>();
    bitmap->Assign(CBitmapData(300, 200, kGreen));
    const auto texture = graphics->CreateHardwareTexture({.source = bitmap, .mipmaps = true});
    EXPECT_EQ(texture->GetVideoMemorySize(), 512u * 512 * 4);
    EXPECT_THAT(log.Text(), HasSubstr("Resizing bitmap from (300, 200) to (512, 512)"));
    const auto minify = [&] {
        graphics->gSetTexture(0, texture.Get());
        graphics->SetTextureFilter({TextureFilter::Linear, TextureFilter::Linear, MipFilter::Linear});
    };
    EXPECT_TRUE(SameColor(ColorAfter(minify), kGreen, 1));

    texture->Invalidate();
    EXPECT_THAT([&] { texture->Restore(); }, ThrowsWith("Bitmap is not loaded (300, 200)"));
}

TEST_F(D3D8Test, UpdatesAsMuchOfATextureAsTheBitmapReachesAndKeepsCompressedPixels)
{
    fourColors->SetBitmap(MakeBitmap(3, 1, {kBlue, kBlue, kRed}));
    fourColors->UpdateRect({0, 0, 500, 500});
    Picture updated = FourColorPicture(kSize);
    FillRect(updated, {0, 0, kSize, kSize / 2}, kBlue);
    EXPECT_TRUE(SamePicture(Show(fourColors.Get()), updated));

    const auto redBlock = MakeBitmap(4, 4, std::vector<uint32_t>(16, 0));
    redBlock->GetPixels()[0] = 0xF800;
    redBlock->SetFormat(PixelFormatDXT1);
    const auto compressed = graphics->CreateHardwareTexture({.source = redBlock});
    EXPECT_EQ(compressed->GetFormat()->GetName(), "DXT1");
    EXPECT_TRUE(SamePicture(Show(compressed.Get()), Picture(kSize, kSize, kRed)));
}

TEST_F(D3D8Test, CountsACompressedTextureByItsBitsAndNotByWholeBlocks)
{
    for (const auto& [side, bytes] : {std::pair(1, 0u), {2, 2u}, {4, 8u}, {8, 32u}})
    {
        SCOPED_TRACE(side);
        CBitmapData data;
        data.width = data.height = side;
        data.format = PixelFormatDXT1;
        data.pixels.Allocate(PixelFormatDXT1.DataSize(side, side));
        const auto bitmap = MakeRef<CBitmap>();
        bitmap->Assign(std::move(data));
        const auto texture = graphics->CreateHardwareTexture({.source = bitmap});
        EXPECT_EQ(texture->GetFormat()->GetName(), "DXT1");
        EXPECT_EQ(texture->GetVideoMemorySize(), bytes);
    }
}

TEST_F(D3D8Test, ShowsARenderTargetUprightAndKeepsItsSavedImage)
{
    const auto target = graphics->CreateRenderTarget(8, 8, graphics->ChooseTextureFormat(kDefaultPixelFormat, 8));
    graphics->SetRenderTarget(target.Get());
    graphics.BeginFrame();
    graphics->gSetTexture(0, fourColors.Get());
    DrawQuad(*graphics, kScreen);
    graphics->SetRenderTarget(graphics->GetDefaultRenderTarget());

    const auto showTarget = [&] {
        graphics->gSetRenderTargetTexture(0, target.Get());
        DrawQuad(*graphics, kScreen);
    };
    EXPECT_TRUE(SamePicture(graphics.Render(showTarget), FourColorPicture(kSize)));
    target->SaveImage();
    ASSERT_TRUE(graphics->ChangeVideoMode(graphics->GetMode()));
    EXPECT_TRUE(SamePicture(graphics.Render(showTarget), FourColorPicture(kSize)));

    target->CopyFromBackBuffer();
    EXPECT_TRUE(SamePicture(graphics.Render(showTarget), Picture(kSize, kSize, kRed)));
}

TEST_F(D3D8Test, CullsAndTestsDepthButKnowsNoStencilSwitch)
{
    EXPECT_EQ(ColorAfter([&] { graphics->gSetCullMode(CullMode::Clockwise); }), kBlack);
    EXPECT_EQ(ColorAfter([&] { graphics->gSetCullMode(CullMode::CounterClockwise); }), kWhite);

    const auto drawNearRed = [&] {
        graphics->gClear(ClearFlag::Depth);
        graphics->EnableState(RenderSwitch::DepthTest);
        graphics->EnableState(RenderSwitch::DepthWrite);
        graphics->gSetDepthFunc(Comparison::Less);
        DrawQuad(*graphics, kScreen, kRed, 0.5f);
    };
    EXPECT_EQ(ColorAfter(drawNearRed, kGreen, 0.75f), kGreen);
    EXPECT_EQ(ColorAfter(drawNearRed, kGreen, 0.25f), kRed);
    EXPECT_EQ(ColorAfter([] {}, kGreen, -0.9f), kGreen);
    EXPECT_EQ(ColorAfter([] {}, kGreen, 1.1f), kBlack);
    EXPECT_EQ(ColorAfter([&] { graphics->gSetColorMask(false, false, true, true); }), kBlue);

    graphics->gSwitch(RenderSwitch::StencilTest, true);
    EXPECT_THAT(log.Text(), HasSubstr("CGraphics_D3D8::gSwitch(8) : Undefined value"));
}

TEST_F(D3D8Test, LightsFogsAndCombines)
{
    const auto light = [&] {
        // Each vertex has a normal that points at the viewer.
        const float corners[] = {0, 0, 0, 0, 0, 1, 40, 0, 0, 0, 0, 1, 0, 40, 0, 0, 0, 1};
        const auto vertices = graphics->CreateVertexBuffer(3, 24, VertexFormat::Position | VertexFormat::Normal, false);
        std::memcpy(vertices->Lock(0, sizeof corners, true), corners, sizeof corners);
        vertices->Unlock();
        graphics->EnableState(RenderSwitch::Lighting);
        graphics->gSetAmbientLight({0.0f, 0.0f, 1.0f, 1.0f});
        graphics->gSetLight(0, {.directional = true, .diffuse = {1, 1, 0, 1}, .direction = {0, 0, -1}});
        graphics->gSetMaterial(MaterialFace::Both, {.ambient = {0, 0, 0.25f, 1}, .diffuse = {1, 0.5f, 0, 1}});
        graphics->gDrawPrimitive(Primitive::Triangles, *vertices, 0, 1);
    };
    EXPECT_TRUE(SameColor(graphics.Render(light).At(4, 4), 0xFF4080FF, 1));

    graphics->gSetFog({.mode = FogMode::Linear, .start = 0, .end = 1, .color = {0, 0, 1, 1}});
    EXPECT_TRUE(SameColor(ColorAfter([&] { graphics->EnableState(RenderSwitch::Fog); }, kRed, -0.25f), 0xFF4000BF, 1));
    graphics->DisableState(RenderSwitch::Fog);

    graphics->gSetTexture(0, fourColors.Get());
    EXPECT_EQ(ColorAfter([&] { graphics->gSetTextureMatrix(0, CMatrix34::Translation({0, 0.5f, 0})); }), kBlue);

    const auto texture = graphics->CreateHardwareTexture({.source = MakeBitmap(1, 1, {0x40204080})});
    graphics->gSetTexture(0, texture.Get());
    using enum CombineOperation;
    const std::pair<CombineOperation, uint32_t> cases[] = {
        {Disable, kWhite},       {Replace, 0xFF204080},  {Modulate2X, 0xFF202040},        {Add, 0xFFA080C0},
        {AddSigned, 0xFF200040}, {Subtract, 0xFF000040}, {BlendTextureAlpha, 0xFF684050}, {DotProduct, 0xFF404040}};
    for (const auto& [operation, expected] : cases)
    {
        graphics->gSetTextureCombine(0, operation, CombineChannel::Color, {CombineSource::Texture},
                                     {CombineSource::Constant, {0.25f, 0.25f, 0.5f, 1}});
        EXPECT_TRUE(SameColor(ColorAfter([] {}), expected, 2)) << static_cast<int>(operation);
    }
}

TEST_F(D3D8Test, TakesTextureCoordinatesFromTheNormalsWithRowsRunningDown)
{
    // A unit normal leaning half a unit along each axis: it lands a quarter in from the texture's edges.
    constexpr float kLean = 0.5f;
    constexpr float kDepth = 0.70710677f;
    const auto colorFacing = [&](float x, float y) {
        const float corners[] = {0, 0, 0, x, y, kDepth, 40, 0, 0, x, y, kDepth, 0, 40, 0, x, y, kDepth};
        const auto vertices = graphics->CreateVertexBuffer(3, 24, VertexFormat::Position | VertexFormat::Normal, false);
        std::memcpy(vertices->Lock(0, sizeof corners, true), corners, sizeof corners);
        vertices->Unlock();
        return graphics
            .Render([&] {
                graphics->gSetTexture(0, fourColors.Get());
                graphics->gSetTexCoordGen(0, TexCoordGen::NormalMap);
                graphics->gDrawPrimitive(Primitive::Triangles, *vertices, 0, 1);
            })
            .At(4, 4);
    };
    // u = x / 2 + 1/2 and v = 1/2 - y / 2: a normal leaning up picks the texture's top row.
    const struct
    {
        float x, y;
        uint32_t color;
    } cases[] = {{-kLean, kLean, kRed}, {kLean, kLean, kGreen}, {-kLean, -kLean, kBlue}, {kLean, -kLean, kWhite}};
    for (const auto& [x, y, color] : cases)
        EXPECT_EQ(colorFacing(x, y), color) << x << ", " << y;

    // Switching generation off leaves the texture matrix to its owner, as the device's transform flags do.
    graphics->gSetTexCoordGen(0, TexCoordGen::None);
    graphics->gSetTextureMatrix(0, CMatrix34());
    EXPECT_TRUE(SamePicture(Show(fourColors.Get()), FourColorPicture(kSize)));
}

TEST_F(D3D8Test, StopsTheClockWhileTheDeviceIsLostAndThenDrawsTheSameFrame)
{
    ASSERT_TRUE(GoFullscreen(kSmall));
    const auto draw = [&] {
        graphics->gSetTexture(0, fourColors.Get());
        graphics->EnableBlend();
        DrawQuad(*graphics, kScreen, 0x80FFFFFF);
    };
    graphics->gSetViewMatrix(CMatrix34::Translation({2, 0, 0}));
    const Picture before = graphics.Render(draw);
    EXPECT_TRUE(SameColor(before.At(2, 0), 0xFF000080, 1));
    listener.discounted = 0;

    events.Post(Platform::Event::Kind::Deactivate);
    graphics->ProcessMessages(false);
    EXPECT_FALSE(display.entered);
    EXPECT_FALSE(graphics->gBeginScene());
    listener.clock += 10'000'000;

    display.refused.push_back(kSmall);
    events.Post(Platform::Event::Kind::Activate);
    graphics->ProcessMessages(false);
    EXPECT_FALSE(graphics->gBeginScene());
    EXPECT_THAT(log.Text(), HasSubstr("TestCooperativeLevel() : FAILED : D3DERR_DEVICELOST"));
    EXPECT_THAT(log.Text(), HasSubstr("CGraphics_D3D8::Reset() : FAILED : D3DERR_NOTAVAILABLE"));

    display.refused.clear();
    EXPECT_TRUE(SamePicture(graphics.Render(draw), before));
    EXPECT_EQ(display.entered, kSmall);
    EXPECT_EQ(listener.discounted, 10'000'250);
}

TEST_F(D3D8Test, GoesBackWhenTheResetFailsAndThrowsWhenThatFailsToo)
{
    ASSERT_TRUE(GoFullscreen(kSmall));
    EXPECT_FALSE(GoFullscreen(kRefused));
    EXPECT_THAT(log.Text(), HasSubstr("Reset(...) : FAILED : D3DERR_NOTAVAILABLE : Trying to restore previous mode"));
    EXPECT_TRUE(SamePicture(Show(fourColors.Get()), FourColorPicture(kSize)));

    display.refused.push_back(kSmall);
    EXPECT_THAT([&] { GoFullscreen(kRefused); }, ThrowsWith("ChangeVideoMode(...) : Reset(...) : FAILED"));
}
