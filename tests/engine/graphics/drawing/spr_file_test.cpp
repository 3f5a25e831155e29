#include "tests/engine/graphics/drawing/drawing_fixture.h"

namespace Engine::Graphics
{
namespace
{

using namespace Testing;

class SprFileTest : public DrawingTest
{
protected:
    int RunTasks(LoadingMode mode = LoadingMode::All)
    {
        const auto task = graphics->GetSprFileManager().CreateTaskSource(mode);
        task->Build();
        const int count = task->Count();
        task->RunAll();
        return count;
    }

    const ResourceMap<CSprFile>& cache = graphics->GetSprFileManager().GetCache();
};

TEST_F(SprFileTest, HoldersShareAFileUntilTheLastLetsGo)
{
    writer.AddFrame("dot", Picture(2, 2, kRed));
    auto file = SaveAndLoad();
    auto other = MakeRef<SprResourceHolder>(*graphics);
    EXPECT_EQ(other->Load("SPR\\Test.spr"), file);
    other->Load("spr/test.spr");
    other->Unload(*file);
    EXPECT_EQ(other->GetFiles().size(), 1u);
    EXPECT_EQ(cache.GetLoadCount("spr/test.spr"), 2);

    auto instance = file->NewDrawParams("dot");
    file = nullptr;
    other = nullptr;
    holder->Clear();
    EXPECT_TRUE(cache.IsEmpty());
    EXPECT_EQ(graphics.Render([&] { instance->DrawNowCenteredAt({1, 1}); }).At(0, 0), kRed);
    graphics.Render([&] {
        list.DrawAt(*instance, {0, 0});
        instance = nullptr;
    });
    EXPECT_EQ(graphics->GetTextureManager().GetTextureCount(), 0);
}

TEST_F(SprFileTest, AnUnloadGivesAUseBackWhicheverHolderLoadedTheFile)
{
    writer.AddFrame("dot", Picture(2, 2, kRed));
    const auto file = SaveAndLoad();
    auto other = MakeRef<SprResourceHolder>(*graphics);
    other->Load("spr/test.spr");
    const auto stranger = MakeRef<SprResourceHolder>(*graphics);
    stranger->Unload(*file);
    EXPECT_EQ(cache.GetLoadCount("spr/test.spr"), 1);
    EXPECT_TRUE(stranger->GetFiles().empty());
    EXPECT_EQ(other->GetFiles().size(), 1u);

    other = nullptr;
    EXPECT_TRUE(cache.IsEmpty());
    holder->Clear();
    EXPECT_TRUE(cache.IsEmpty());
    EXPECT_TRUE(holder->GetFiles().empty());
    EXPECT_EQ(holder->Load("spr/test.spr"), SaveAndLoad()) << "a file read again is cached again";
    EXPECT_EQ(cache.GetLoadCount("spr/test.spr"), 2);
}

TEST_F(SprFileTest, FailuresNameTheFileAndCacheNothing)
{
    content.Write("bad.spr", "not a sprite file");
    EXPECT_THAT([&] { holder->Load("None.spr"); }, ThrowsWith("Unable to open .spr file 'None.spr'"));
    EXPECT_THAT([&] { holder->Load("bad.spr"); }, ThrowsWith("Wrong spr file ID"));
    EXPECT_TRUE(cache.IsEmpty());
    EXPECT_THAT([&] { SaveAndLoad()->GetAnimSprite("key"); },
                ThrowsWith("Can't find anim sprite 'key' in 'spr/test.spr'"));
}

TEST_F(SprFileTest, TheLoadingTaskFollowsResidenceAndUsedFlags)
{
    writer.AddFrame("dot", Picture(2, 2, kRed)).releasePixels = false;
    const auto file = SaveAndLoad(true);
    const SprFile::CImage& page = file->GetImage(0);
    EXPECT_EQ(RunTasks(LoadingMode::Resident), 0);
    file->SetResident(true);
    EXPECT_EQ(RunTasks(LoadingMode::NonResident), 0);
    EXPECT_FALSE(page.HasTexture());

    EXPECT_EQ(RunTasks(LoadingMode::Resident), 2);
    EXPECT_EQ(graphics.Render([&] { list.DrawAt(file->GetAnimSprite("dot"), {0, 0}); }).At(1, 1), kRed);
    EXPECT_EQ(RunTasks(), 0);

    file->SetImagesUsed(false);
    EXPECT_EQ(RunTasks(), 2);
    EXPECT_FALSE(page.HasTexture() || page.bitmap->HasPixels());
    file->FindAnimSprite("dot").UseImages();
    RunTasks();
    EXPECT_TRUE(page.HasTexture());
}

TEST_F(SprFileTest, APageUnusedDuringAModeChangeIsLoadedAgainWhenItIsWanted)
{
    writer.AddFrame("dot", Picture(2, 2, kRed));
    const auto file = SaveAndLoad();
    file->SetImagesUsed(false);
    ASSERT_TRUE(graphics->ChangeVideoMode(graphics->GetMode()));

    file->SetImagesUsed(true);
    RunTasks();
    EXPECT_EQ(graphics.Render([&] { list.DrawAt(file->GetAnimSprite("dot"), {0, 0}); }).At(1, 1), kRed);
}

TEST_F(SprFileTest, AFrameIsRebuiltFromItsPartsOnlyIfThePixelsAreKept)
{
    writer.GetProfile().pageWidth = 32;
    writer.GetProfile().pageHeight = 16;
    writer.AddFrame("kept", Pattern(34, 30)).releasePixels = false;
    writer.AddFrame("released", Pattern(4, 4)).profile = &writer.AddProfile();
    const auto file = SaveAndLoad();
    CBitmap bitmap;
    file->FindAnimSprite("kept").GenerateBitmap(0, bitmap);
    EXPECT_TRUE(SamePicture(bitmap.GetData(), Pattern(34, 30)));
    EXPECT_THAT([&] { file->FindAnimSprite("released").GenerateBitmap(0, bitmap); },
                ThrowsWith("No bitmap image, sprite name = 'released'"));
}

TEST_F(SprFileTest, HandlesStepThroughFrames)
{
    for (int width = 1; width <= 4; ++width)
        writer.AddFrame("steps", Picture(width, 1, kRed));
    CDrawParams& sprite = SaveAndLoad()->GetAnimSprite("steps");
    std::string widths;
    for (int counter = 0; counter < 9; ++counter)
    {
        sprite.SetFramePingPong(counter);
        widths += std::to_string(sprite.GetFrameWidth());
    }
    EXPECT_EQ(widths, "123443211");
    sprite.SetFrameWrapped(-5);
    EXPECT_EQ(sprite.GetFrame(), 3);
}

} // namespace
} // namespace Engine::Graphics
