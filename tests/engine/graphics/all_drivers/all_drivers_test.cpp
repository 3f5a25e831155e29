// Every driver on a real X server, judged by what is on its screen.

#include "engine/core/cpu_info.h"
#include "engine/graphics/d3d8/d3d8_driver.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/font.h"
#include "engine/graphics/software/software_driver.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/graphics/text_object.h"
#include "tests/support/captured_log.h"
#include "tests/support/content_folder.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/private_desktop.h"
#include "tests/support/graphics/test_graphics.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

using namespace Engine;
using namespace Engine::Graphics;
using namespace Testing;

namespace
{
constexpr int kWidth = 256;
constexpr int kHeight = 128;
constexpr uint32_t kBackground = 0xFF603018;
constexpr GraphicsModeParams kWindow{.gameWidth = kWidth, .gameHeight = kHeight, .centerWindow = false};

/// Smooth, so that a neighbouring texel is close, and without symmetry. It fades towards the bottom.
Picture PaintSprite()
{
    Picture picture(32, 24);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = PackPixel(60 + 6 * x, 220 - 7 * y, 40 + 2 * (x + y), 255 - 6 * y);
    return picture;
}

class Scene
{
public:
    explicit Scene(const TestGraphics::Factory& driver) : graphics(kWindow, nullptr, driver)
    {
        Authoring::CSpriteFileWriter writer;
        writer.GetProfile().pageWidth = writer.GetProfile().pageHeight = 64;
        writer.AddFrame("gem", PaintSprite());
        writer.Save(m_content.Path("spr/gem.spr"));
        m_sprites = m_holder->LoadSprFile("spr/gem.spr", false);
        m_text.SetFont(graphics->GenerateFont("Arial", 16, u"Dusk Weave", *m_holder, "font"));
        graphics->SetTextureFilter(kPointFilter);
    }

    Picture Show(int offset = 0)
    {
        const Picture picture = graphics.Render([&] { Draw(offset); }, kBackground);
        graphics->gFlipBuffers();
        return picture;
    }

    TestGraphics graphics;

private:
    void Draw(int offset)
    {
        const CDrawParams& gem = m_sprites->GetAnimSprite("gem");
        CDrawList list(*graphics);
        list.sortByTexture = false;
        list.Draw(CDrawParams(*graphics).At(0, 12).Scaled(kWidth, 8).Colored(0x800000FF));
        int x = 4 + offset;
        for (const DrawFlags flags : {DrawFlag::AlphaBlend, DrawFlag::Add, DrawFlag::AddAlpha, DrawFlag::Premultiplied,
                                      DrawFlag::Opaque, DrawFlag::MirrorX | DrawFlag::MirrorY})
        {
            list.Draw(gem.At(x, 2).WithFlags(flags));
            list.Draw(gem.At(x, 30).WithFlags(flags).Colored(0xC040A0FF));
            x += 40;
        }
        list.Draw(gem.At(4, 58).Cropped(5, 3, 80, 40).WithFlags(DrawFlag::TileX | DrawFlag::TileY));
        list.Draw(gem.At(128, 90).Centered().Rotated(0.6f));
        list.Draw(gem.At(170, 60).Scaled(2, 2));
        list.Flush();
        m_text.LayoutInRect("Dusk Weave", 4, 100, 200, 28);
    }

    ContentFolder m_content;
    CRefPointer<SprResourceHolder> m_holder = MakeRef<SprResourceHolder>(*graphics);
    CRefPointer<CSprFile> m_sprites;
    CTextObject m_text{*graphics};
};

/// A pixel centre that lies on the edge of a turned sprite, or between two of its texels, may go either way.
int CountDifferences(const Picture& actual, const Picture& expected, int tolerance)
{
    int count = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            count += !SameColor(actual.At(x, y), expected.At(x, y), tolerance);
    return count;
}

class AllDrivers : public testing::Test
{
protected:
    AllDrivers() { CCpuInfo::Instance().Detect(); }

    /// The X server draws in its own time.
    bool ScreenShows(const std::function<bool(const Picture&)>& isRight) const
    {
        for (int attempt = 0; attempt < 20; ++attempt)
        {
            if (isRight(desktop.Screenshot()))
                return true;
        }
        return false;
    }

    const PrivateDesktop& desktop = PrivateDesktop::Get();
    const std::pair<const char*, TestGraphics::Factory> drivers[2] = {{"D3D8", CreateGraphics_D3D8},
                                                                      {"SFTW", CreateGraphics_SFTW}};
};
} // namespace

TEST_F(AllDrivers, ShowTheSameSceneBeforeAndAfterAModeChange)
{
    const Picture expected = Scene(CreateGraphics_OGL).Show();
    for (const auto& [name, driver] : drivers)
    {
        SCOPED_TRACE(name);
        Scene scene(driver);
        scene.Show(9);
        const Picture picture = scene.Show();
        EXPECT_LE(CountDifferences(picture, expected, 3), 12);
        EXPECT_TRUE(ScreenShows([&](const Picture& screen) { return CountDifferences(screen, picture, 0) == 0; }));

        ASSERT_TRUE(scene.graphics->ChangeVideoMode(kWindow));
        EXPECT_LE(CountDifferences(scene.Show(), picture, 0), 4);
    }
}

TEST_F(AllDrivers, ScaleTheFirstFrameOfANewModeBetweenBlackBars)
{
    constexpr CRect kViewport(44, 20, 44 + 2 * kWidth, 20 + 2 * kHeight);
    GraphicsModeParams scaled = kWindow;
    scaled.backBufferWidth = 600;
    scaled.backBufferHeight = 300;
    scaled.viewport = kViewport;
    scaled.scaledOutput = true;
    for (const auto& [name, driver] : drivers)
    {
        SCOPED_TRACE(name);
        TestGraphics graphics(kWindow, nullptr, driver);
        const auto show = [&](int x) {
            const CDrawParams solid(*graphics);
            graphics.Render([&] { CDrawList(*graphics).DrawScaledIAtXYColored(solid, x, 100, 10, 20, kGreen); }, kRed);
            graphics->gFlipBuffers();
        };
        show(0);
        ASSERT_TRUE(graphics->ChangeVideoMode(scaled));

        // The second frame is only partly copied by the software driver, which also softens the edges.
        for (const int x : {128, 240})
        {
            show(x);
            Picture expected(scaled.backBufferWidth, scaled.backBufferHeight, kBlack);
            FillRect(expected, kViewport, kRed);
            FillRect(expected, {44 + 2 * x, 220, 64 + 2 * x, 260}, kGreen);
            EXPECT_TRUE(ScreenShows([&](const Picture& screen) {
                return CountDifferences(screen, expected, 120) == 0 && CountDifferences(screen, expected, 0) <= 240;
            }));
        }
    }
}

TEST_F(AllDrivers, LogThatTheyHaveNoShadersAndGiveNone)
{
    const std::pair<const char*, TestGraphics::Factory> everyDriver[] = {
        {"OGL", CreateGraphics_OGL}, {"D3D8", CreateGraphics_D3D8}, {"SFTW", CreateGraphics_SFTW}};
    for (const auto& [name, driver] : everyDriver)
    {
        SCOPED_TRACE(name);
        TestGraphics graphics(kWindow, nullptr, driver);
        const CapturedLog log;
        EXPECT_FALSE(graphics->CreatePixelShader());
        EXPECT_FALSE(graphics->CreateVertexShader());
        for (const char* kind : {"Pixel", "Vertex"})
        {
            EXPECT_THAT(log.Text(), testing::HasSubstr(fmt::sprintf(
                                        "Engine::Graphics::C%sShader_%s : FAILED : NOT IMPLEMENTED", kind, name)));
        }
    }
}

TEST_F(AllDrivers, KeepATextureWithoutAPictureUntilOneIsGiven)
{
    const std::pair<const char*, TestGraphics::Factory> everyDriver[] = {
        {"OGL", CreateGraphics_OGL}, {"D3D8", CreateGraphics_D3D8}, {"SFTW", CreateGraphics_SFTW}};
    for (const auto& [name, driver] : everyDriver)
    {
        SCOPED_TRACE(name);
        TestGraphics graphics(kWindow, nullptr, driver);
        const CapturedLog log;
        const CRefPointer<CHardwareTexture> texture = graphics->CreateHardwareTexture({});
        ASSERT_TRUE(texture);
        EXPECT_FALSE(texture->IsCreated());
        EXPECT_THAT(log.Text(), Not(testing::HasSubstr("FAILED")));

        texture->SetBitmap(MakeBitmap(1, 1, {kRed}));
        texture->Restore();
        EXPECT_TRUE(texture->IsCreated());
    }
}
