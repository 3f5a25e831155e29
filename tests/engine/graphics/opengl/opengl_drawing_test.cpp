#include "engine/graphics/render_target.h"
#include "tests/support/graphics/scene_drawing.h"
#include "tests/support/matchers.h"

#include <cstring>
#include <numeric>

using namespace Engine;
using namespace Engine::Graphics;
using namespace Testing;

namespace
{
constexpr int kSize = 16;
constexpr CRectF kScreen(0, 0, kSize, kSize);

class OpenGlTest : public testing::Test
{
protected:
    Picture Show(CHardwareTexture* texture, FilterState filter = kPointFilter)
    {
        return graphics.Render([&] {
            graphics->gSetTexture(0, texture);
            graphics->SetTextureFilter(filter);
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

    TestGraphics graphics{{.gameWidth = kSize, .gameHeight = kSize, .depthBits = 16, .stencilBits = 8}};
};

CRefPointer<CBitmap> InFormat(const CBitmap& source, const PixelFormat& format)
{
    CBitmapData data = source.GetData();
    data.format = format;
    data.pixels.Allocate(format.DataSize(data.width, data.height));
    source.ConvertForTexture(data.pixels.Bytes(), 0, format);
    const auto bitmap = MakeRef<CBitmap>();
    bitmap->Assign(std::move(data));
    return bitmap;
}
} // namespace

TEST_F(OpenGlTest, CountsEachKindOfPrimitiveWithAndWithoutIndices)
{
    // The corners of the four squares of a row, each clockwise from its top left.
    std::vector<Vertex> corners;
    for (float left = 0; left < kSize; left += 4)
        corners.insert(corners.end(),
                       {{left + 0.5f, 0.5f}, {left + 3.5f, 0.5f}, {left + 3.5f, 3.5f}, {left + 0.5f, 3.5f}});
    const auto vertices = MakeVertices(*graphics, corners);
    const struct
    {
        Primitive kind;
        int first, count, firstSquare, lastSquare;
    } cases[] = {{Primitive::Points, 4, 5, 1, 2},        {Primitive::Lines, 2, 4, 1, 2},
                 {Primitive::LineStrip, 4, 5, 1, 2},     {Primitive::Triangles, 4, 1, 3, 3},
                 {Primitive::TriangleStrip, 4, 2, 1, 1}, {Primitive::TriangleFan, 8, 2, 2, 2},
                 {Primitive::Quads, 1, 2, 1, 2}};

    const auto shorts = graphics->CreateIndexBuffer(16, IndexFormat::Bits16);
    const auto longs = graphics->CreateIndexBuffer(16, IndexFormat::Bits32);
    std::iota(static_cast<uint16_t*>(shorts->GetData()), static_cast<uint16_t*>(shorts->GetData()) + 16, 0);
    std::iota(static_cast<uint32_t*>(longs->GetData()), static_cast<uint32_t*>(longs->GetData()) + 16, 0);
    for (const auto& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.kind));
        const auto draw = [&](CIndexBuffer* indices) {
            return graphics.Render(
                [&] { graphics->gDrawPrimitive(each.kind, *vertices, each.first, each.count, indices); });
        };
        const Picture plain = draw(nullptr);
        EXPECT_EQ(BoundsOfDrawing(plain).left / 4, each.firstSquare);
        EXPECT_EQ((BoundsOfDrawing(plain).right - 1) / 4, each.lastSquare);
        EXPECT_TRUE(SamePicture(draw(shorts.Get()), plain));
        EXPECT_TRUE(SamePicture(draw(longs.Get()), plain));
    }
}

TEST_F(OpenGlTest, UploadsAndUpdatesBitmapsOfAnyFormat)
{
    for (const PixelFormat& format : {PixelFormatABGR8888, PixelFormatARGB8888, PixelFormatRGB888, PixelFormatRGB565})
    {
        for (const bool mipmaps : {false, true})
        {
            SCOPED_TRACE(testing::Message() << format.bitsPerPixel << " bits, mipmaps " << mipmaps);
            const auto texture =
                graphics->CreateHardwareTexture({.source = InFormat(*FourColors(), format), .mipmaps = mipmaps});
            EXPECT_FALSE(texture->GetBitmap()->HasPixels());
            EXPECT_TRUE(SamePicture(Show(texture.Get()), FourColorPicture(kSize), 7));

            // Wider than the texture and lower than the rectangle.
            texture->SetBitmap(InFormat(*MakeBitmap(3, 1, {kBlue, kBlue, kRed}), format));
            texture->UpdateRect({0, 0, 500, 500});
            Picture updated = FourColorPicture(kSize);
            FillRect(updated, {0, 0, kSize, kSize / 2}, kBlue);
            EXPECT_TRUE(SamePicture(Show(texture.Get()), updated, 7));
        }
    }
}

TEST_F(OpenGlTest, KeepsCompressedPixelsUnlessTheyNeedResampling)
{
    const uint8_t redBlock[] = {0x00, 0xF8, 0, 0, 0, 0, 0, 0};
    for (const auto& [blocks, name] : {std::pair(2, "DXT1"), std::pair(3, "R8G8B8A8")})
    {
        CBitmapData data;
        data.width = 4 * blocks;
        data.height = 4;
        data.format = PixelFormatDXT1;
        data.pixels.Allocate(sizeof redBlock * blocks);
        for (int block = 0; block < blocks; ++block)
            std::ranges::copy(redBlock, data.pixels.Bytes() + block * sizeof redBlock);
        const auto bitmap = MakeRef<CBitmap>();
        bitmap->Assign(std::move(data));

        const auto texture = graphics->CreateHardwareTexture({.source = bitmap});
        EXPECT_EQ(texture->GetFormat()->GetName(), name);
        EXPECT_TRUE(SamePicture(Show(texture.Get()), Picture(kSize, kSize, kRed), 7));
    }
}

TEST_F(OpenGlTest, CountsACompressedTextureByItsBitsAndNotByWholeBlocks)
{
    for (const auto& [width, height, bytes] : {std::tuple(1, 1, 0u), {2, 2, 2u}, {4, 1, 2u}, {8, 4, 16u}})
    {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        CBitmapData data;
        data.width = width;
        data.height = height;
        data.format = PixelFormatDXT1;
        data.pixels.Allocate(PixelFormatDXT1.DataSize(width, height));
        const auto bitmap = MakeRef<CBitmap>();
        bitmap->Assign(std::move(data));
        const auto texture = graphics->CreateHardwareTexture({.source = bitmap});
        EXPECT_EQ(texture->GetFormat()->GetName(), "DXT1");
        EXPECT_EQ(texture->GetVideoMemorySize(), bytes);
    }
}

TEST_F(OpenGlTest, RoundsEachSideUpAndSurvivesRestoringWithoutPixels)
{
    const auto bitmap = MakeRef<CBitmap>();
    bitmap->Assign(CBitmapData(300, 200, kGreen));
    const auto texture = graphics->CreateHardwareTexture({.source = bitmap});
    EXPECT_EQ(texture->GetVideoMemorySize(), 512u * 256 * 4);
    EXPECT_TRUE(SamePicture(Show(texture.Get()), Picture(kSize, kSize, kGreen), 1));

    texture->Invalidate();
    EXPECT_TRUE(SamePicture(Show(texture.Get()), Picture(kSize, kSize, kWhite)));
    texture->Restore();
    EXPECT_TRUE(texture->IsCreated());
}

TEST_F(OpenGlTest, GivesEveryTextureTheRequestedFilter)
{
    const auto first = graphics->CreateHardwareTexture({.source = FourColors()});
    const auto second = graphics->CreateHardwareTexture({.source = FourColors()});
    const Picture sharp = FourColorPicture(kSize);
    EXPECT_TRUE(SamePicture(Show(first.Get()), sharp));
    EXPECT_TRUE(SamePicture(Show(second.Get()), sharp));
    const Picture smooth = Show(second.Get(), kLinearFilter);
    EXPECT_FALSE(SamePicture(smooth, sharp, 50));
    EXPECT_TRUE(SamePicture(Show(first.Get(), kLinearFilter), smooth));
    EXPECT_TRUE(SamePicture(Show(second.Get()), sharp));
}

TEST_F(OpenGlTest, ShowsARenderTargetUprightAndKeepsItsSavedImage)
{
    const auto format = graphics->ChooseTextureFormat(kDefaultPixelFormat, 8);
    EXPECT_EQ(graphics->CreateRenderTarget(768, 512, format)->GetTexCoordRect(), CRectF(0, 0, 0.75f, 0.5f));

    const auto texture = graphics->CreateHardwareTexture({.source = FourColors()});
    const auto target = graphics->CreateRenderTarget(8, 8, format);
    graphics->SetRenderTarget(target.Get());
    EXPECT_EQ(graphics->GetRenderTarget(), target.Get());
    Show(texture.Get());
    graphics->SetRenderTarget(graphics->GetDefaultRenderTarget());

    const auto showTarget = [&] {
        graphics->gSetRenderTargetTexture(0, target.Get());
        DrawQuad(*graphics, kScreen);
    };
    EXPECT_TRUE(SamePicture(graphics.Render(showTarget), FourColorPicture(kSize)));
    target->SaveImage();
    ASSERT_TRUE(graphics->ChangeVideoMode(graphics->GetMode()));
    EXPECT_TRUE(SamePicture(graphics.Render(showTarget), FourColorPicture(kSize)));

    Show(graphics->CreateHardwareTexture({.source = FourColors()}).Get());
    target->CopyFromBackBuffer();
    EXPECT_TRUE(SamePicture(graphics.Render(showTarget), Picture(kSize, kSize, kRed)));
}

TEST_F(OpenGlTest, CullsByTheWindingOnTheScreenWhateverTheFrontFace)
{
    for (const FrontFace face : {FrontFace::Clockwise, FrontFace::CounterClockwise})
    {
        graphics->gSetFrontFace(face);
        EXPECT_EQ(ColorAfter([&] { graphics->gSetCullMode(CullMode::Clockwise); }), kBlack);
        EXPECT_EQ(ColorAfter([&] { graphics->gSetCullMode(CullMode::CounterClockwise); }), kWhite);
    }
}

TEST_F(OpenGlTest, TestsDepthStencilAndAlpha)
{
    const auto drawNearRed = [&] {
        // Depth writes are off at this point, which must not keep the clear from working.
        graphics->ApplyRenderStates();
        graphics->gClear(ClearFlag::Depth);
        graphics->EnableState(RenderSwitch::DepthTest);
        graphics->EnableState(RenderSwitch::DepthWrite);
        graphics->gSetDepthFunc(Comparison::Less);
        DrawQuad(*graphics, kScreen, kRed, 0.5f);
    };
    EXPECT_EQ(ColorAfter(drawNearRed, kGreen, 0.75f), kGreen);
    EXPECT_EQ(ColorAfter(drawNearRed, kGreen, 0.25f), kRed);

    const auto markStencil = [&](Comparison test) {
        graphics->gClear(ClearFlag::Stencil);
        graphics->EnableState(RenderSwitch::StencilTest);
        graphics->gSetStencilFunc(Comparison::Always, 5, 0xFF);
        graphics->gSetStencilOp(StencilOp::Keep, StencilOp::Keep, StencilOp::Replace);
        DrawQuad(*graphics, kScreen, kRed);
        graphics->gSetStencilFunc(test, 5, 0xFF);
    };
    EXPECT_EQ(ColorAfter([&] { markStencil(Comparison::NotEqual); }), kRed);
    EXPECT_EQ(ColorAfter([&] { markStencil(Comparison::Equal); }), kWhite);

    graphics->EnableState(RenderSwitch::AlphaTest);
    graphics->gSetAlphaFunc(Comparison::Greater, 0.5f);
    EXPECT_EQ(ColorAfter([] {}, 0x700000FF), kBlack);
    EXPECT_EQ(ColorAfter([] {}, 0x900000FF), kRed);
}

TEST_F(OpenGlTest, LightsFogsAndCombines)
{
    const auto light = [&] {
        graphics->EnableState(RenderSwitch::Lighting);
        graphics->gSetAmbientLight({0.0f, 0.0f, 1.0f, 1.0f});
        graphics->gSetLight(0, {.directional = true, .diffuse = {1, 1, 0, 1}, .position = {0, 0, 1}});
        graphics->gSetMaterial(MaterialFace::Both, {.ambient = {0, 0, 0.25f, 1}, .diffuse = {1, 0.5f, 0, 1}});
    };
    EXPECT_TRUE(SameColor(ColorAfter(light), 0xFF4080FF, 1));

    graphics->gSetFog({.mode = FogMode::Linear, .start = 0, .end = 1, .color = {0, 0, 1, 1}});
    EXPECT_TRUE(SameColor(ColorAfter([&] { graphics->EnableState(RenderSwitch::Fog); }, kRed, -0.25f), 0xFF4000BF, 1));
    graphics->DisableState(RenderSwitch::Fog);

    const auto texture = graphics->CreateHardwareTexture({.source = MakeBitmap(1, 1, {0x40204080})});
    graphics->gSetTexture(0, texture.Get());
    const std::pair<CombineOperation, uint32_t> cases[] = {{CombineOperation::SelectFirst, 0xFF204080},
                                                           {CombineOperation::Modulate4X, 0xFF204080},
                                                           {CombineOperation::Add, 0xFF6080C0},
                                                           {CombineOperation::Subtract, 0xFF000040},
                                                           {CombineOperation::BlendTextureAlpha, 0xFF384050}};
    for (const auto& [operation, expected] : cases)
    {
        graphics->gSetTextureCombine(0, operation, CombineChannel::Color, {CombineSource::Texture},
                                     {CombineSource::Constant, {0.25f, 0.25f, 0.25f, 1}});
        EXPECT_TRUE(SameColor(ColorAfter([] {}), expected, 2)) << static_cast<int>(operation);
    }
}

TEST_F(OpenGlTest, TakesTextureCoordinatesFromTheNormals)
{
    // A unit normal leaning half a unit along each axis: it lands a quarter in from the texture's edges.
    constexpr float kLean = 0.5f;
    constexpr float kDepth = 0.70710677f;
    const auto texture = graphics->CreateHardwareTexture({.source = FourColors(), .releaseSourcePixels = false});
    const auto colorFacing = [&](float x, float y) {
        const float corners[] = {0, 0, 0, x, y, kDepth, 40, 0, 0, x, y, kDepth, 0, 40, 0, x, y, kDepth};
        const auto vertices = graphics->CreateVertexBuffer(3, 24, VertexFormat::Position | VertexFormat::Normal, false);
        std::memcpy(vertices->Lock(0, sizeof corners, true), corners, sizeof corners);
        vertices->Unlock();
        return graphics
            .Render([&] {
                graphics->gSetTexture(0, texture.Get());
                graphics->gSetTexCoordGen(0, TexCoordGen::NormalMap);
                graphics->gDrawPrimitive(Primitive::Triangles, *vertices, 0, 1);
            })
            .At(4, 4);
    };
    // u = x / 2 + 1/2 and v = y / 2 + 1/2, where v = 0 is the texture's first row: a normal leaning down picks it.
    const struct
    {
        float x, y;
        uint32_t color;
    } cases[] = {{-kLean, -kLean, kRed}, {kLean, -kLean, kGreen}, {-kLean, kLean, kBlue}, {kLean, kLean, kWhite}};
    for (const auto& [x, y, color] : cases)
        EXPECT_EQ(colorFacing(x, y), color) << x << ", " << y;

    // Switching generation off leaves the texture matrix to its owner.
    graphics->gSetTexCoordGen(0, TexCoordGen::None);
    graphics->gSetTextureMatrix(0, CMatrix34());
    EXPECT_TRUE(SamePicture(Show(texture.Get()), FourColorPicture(kSize)));
}

TEST_F(OpenGlTest, AppliesTheWorldMatrixBeforeTheView)
{
    graphics->gSetViewMatrix(CMatrix34::Scaling({2, 2, 1}));
    graphics->gSetWorldMatrix(CMatrix34::Translation({3, 1, 0}));
    EXPECT_EQ(BoundsOfDrawing(graphics.Render([&] { DrawQuad(*graphics, {0, 0, 2, 2}); })), CRect(6, 2, 10, 6));
}

TEST_F(OpenGlTest, RefusesLocksBeyondABuffer)
{
    EXPECT_THAT([&] { MakeVertices(*graphics, {{}, {}})->Lock(24, 25, false); }, ThrowsWith("The buffer has 48 bytes"));
}
