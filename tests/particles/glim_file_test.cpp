#include "engine/graphics/spr_file_manager.h"
#include "particles/glim_file_local_manager.h"
#include "particles/glim_file_manager.h"
#include "particles/kit/glim_exception.h"
#include "tests/support/content_folder.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/test_graphics.h"
#include "tests/support/matchers.h"
#include "tools/authoring/particle/glim_writer.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

namespace Particles
{
namespace
{

using namespace Engine;
using namespace Testing;

/// Starts effects over and restores particle textures the way the application does.
struct Listener : TestListener
{
    void OnBeginRestore() override
    {
        CGlimFileManager::Of(*graphics)->ResetAllEmitters();
        CGlimFileManager::Of(*graphics)->ReleaseAllTextures();
    }
    void ReloadResources() override
    {
        TestListener::ReloadResources();
        CGlimFileManager::Of(*graphics)->CreateTextureTask(LoadingMode::NonResident)->RunAll();
    }
};

/// A red rocket from a stored picture flies 50 pixels in a second and leaves a green flash from a sprite file.
class GlimFileTest : public testing::Test
{
protected:
    GlimFileTest()
    {
        sprites.AddFrame("flash", Picture(8, 4, kGreen)).trim = false;
        sprites.Save(content.Path("shapes.spr"));
        writer.AddShape("rocket", Picture(4, 4, kRed));
        writer.AddSpriteShape("flash", "shapes.spr");
        const Authoring::ParticleEffect flash{
            .layers = {{.shape = "flash", .burst = 1, .size = 40, .opacityOverLife = 1}}};
        writer.AddEffect(
            {.name = "rocket",
             .spread = 0,
             .layers = {
                 {.shape = "rocket", .burst = 1, .size = 10, .opacityOverLife = 1, .speed = 50, .onDeath = {flash}}}});
        writer.Save(content.Path("fx/rocket.glim"));
    }

    void RunUntil(float end)
    {
        for (constexpr float kStep = 0.125f; time < end; time += kStep)
            local->Update(time + kStep, kStep);
    }

    ContentFolder content;
    Listener listener;
    TestGraphics graphics{{.gameWidth = 256, .gameHeight = 256}, &listener};
    CGlimFileManager manager{*graphics};
    CRefPointer<CGlimFileLocalManager> local = MakeRef<CGlimFileLocalManager>(manager);
    Authoring::CSpriteFileWriter sprites;
    Authoring::CGlimWriter writer;
    float time = 10;
};

TEST_F(GlimFileTest, ABurstWithASubEmitterShowsIsStartedOverByAModeChangeAndEnds)
{
    const auto file = local->LoadFileEx("fx/rocket.glim", false);
    const auto effect = file->CreateEmitter("rocket", time);
    effect->SetPosition(100, 100);
    const auto draw = [&] { return graphics.Render([&] { file->DrawEmitters(); }); };

    RunUntil(10.125f);
    EXPECT_EQ(BoundsOfDrawing(draw()), CRect(95, 95, 105, 105));
    EXPECT_EQ(draw().At(100, 100), kRed);
    RunUntil(11.5f);
    manager.SetEmittersMatrix(CMatrix34::Translation({0, 50, 0}));
    const Picture flash = draw();
    EXPECT_EQ(BoundsOfDrawing(flash), CRect(130, 140, 170, 160));
    EXPECT_EQ(flash.At(150, 150), kGreen);
    EXPECT_TRUE(effect->alive);

    // The mode change takes every particle away and the burst goes off once more, under the same transform.
    ASSERT_TRUE(graphics->ChangeVideoMode(graphics->GetMode()));
    EXPECT_FALSE(effect->HasParticles());
    EXPECT_EQ(BoundsOfDrawing(draw()), CRect());
    RunUntil(11.625f);
    EXPECT_EQ(BoundsOfDrawing(draw()), CRect(95, 145, 105, 155));
    EXPECT_EQ(draw().At(100, 150), kRed);
    RunUntil(12.625f);
    EXPECT_TRUE(SamePicture(draw(), flash));

    // The last particle is gone at 13.875.
    RunUntil(14.0f);
    EXPECT_FALSE(effect->HasParticles() || effect->finished);
    RunUntil(14.125f);
    EXPECT_TRUE(effect->finished && file->GetEmitters().empty());
}

TEST_F(GlimFileTest, AnEffectKeptByItsOwnerIsNeitherAdvancedNorDroppedByTheFilesSteps)
{
    const auto file = local->LoadFileEx("fx/rocket.glim", false);
    const auto kept = file->CreateEmitter("rocket", time);
    kept->keptByOwner = true;
    kept->SetPosition(100, 100);

    RunUntil(20);
    EXPECT_FALSE(kept->HasParticles() || kept->finished);
    ASSERT_EQ(file->GetEmitters().size(), 1u);

    // Its owner advances it, and it still comes under the application's transform.
    kept->Move(0.125f, 0.125f);
    kept->Update(0.125f, 0.125f);
    manager.SetEmittersMatrix(CMatrix34::Translation({0, 50, 0}));
    EXPECT_EQ(BoundsOfDrawing(graphics.Render([&] { file->DrawEmitters(); })), CRect(95, 145, 105, 155));
}

TEST_F(GlimFileTest, OwnersShareADeferredFileAndLeaveNothingBehind)
{
    auto other = MakeRef<CGlimFileLocalManager>(manager);
    auto file = local->LoadFile("FX\\Rocket.glim");
    EXPECT_EQ(other->LoadFile("fx/rocket.glim"), file);
    EXPECT_EQ(local->FindGlimFile("fx/rocket.glim"), file);
    EXPECT_THAT([&] { local->FindGlimFileSafe("FX\\Rocket.glim"); }, ThrowsWith("Can't find glim file"));

    manager.CreateTextureTask(LoadingMode::Resident)->RunAll();
    EXPECT_EQ(graphics->GetTextureManager().GetTextureCount(), 0);
    listener.ReloadResources();
    EXPECT_EQ(graphics->GetTextureManager().GetTextureCount(), 2);
    EXPECT_EQ(file->GetKitFile().GetTextureMemory().video, 4 * 4 * 4);

    auto effect = file->CreateEmitter("rocket");
    file = nullptr;
    local = nullptr;
    EXPECT_EQ(manager.GetCache().GetLoadCount("fx/rocket.glim"), 1);
    other = nullptr;
    effect->Update(0, 0);
    EXPECT_EQ(effect->GetParticleCount(), 1);
    effect = nullptr;
    EXPECT_TRUE(manager.GetCache().IsEmpty() && graphics->GetSprFileManager().GetCache().IsEmpty());
    EXPECT_EQ(graphics->GetTextureManager().GetTextureCount(), 0);
}

TEST_F(GlimFileTest, UnusableShapesAreRefusedAndNothingIsCached)
{
    sprites.AddFrame("trimmed", Picture(4, 4, kRed));
    sprites.AddFrame("wide", Picture(600, 4, kRed));
    sprites.Save(content.Path("shapes.spr"));
    const std::array<const char*, 3> cases[] = {
        {"trimmed", "shapes.spr", "Sprite named 'trimmed' in 'shapes.spr' has been cropped"},
        {"wide", "shapes.spr", "has more than one frame part"},
        {"absent", "shapes.spr", "Can't find anim sprite 'absent'"},
        {"flash", "none.spr", "for Glim shape 'flash': 'Unable to open .spr file 'none.spr''"}};
    for (const auto& [shape, path, message] : cases)
    {
        Authoring::CGlimWriter bad;
        bad.AddSpriteShape(shape, path);
        bad.Save(content.Path("bad.glim"));
        EXPECT_THAT([&] { local->LoadFile("bad.glim"); }, ThrowsWith<GlimParticles::CGlimException>(message));
    }
    EXPECT_THAT([&] { local->LoadFile("none.glim"); }, ThrowsWith("Can't open file 'none.glim'"));
    EXPECT_TRUE(manager.GetCache().IsEmpty() && graphics->GetSprFileManager().GetCache().IsEmpty());

    writer.GetDocument().shapes[0].frames[0].file = {1, 2, 3};
    writer.Save(content.Path("bad.glim"));
    EXPECT_THAT([&] { local->LoadFileEx("bad.glim", false); }, ThrowsWith("Can't create shape texture"));
}

} // namespace
} // namespace Particles
