#include "engine/graphics/resource_file_manager.h"
#include "engine/graphics/texture_manager.h"
#include "tests/support/captured_log.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/test_graphics.h"
#include "tests/support/matchers.h"

using namespace Engine;
using namespace Engine::Graphics;
using namespace Testing;
using testing::HasSubstr;

namespace
{
TextureDesc RedDot()
{
    return {.source = MakeBitmap(1, 1, {kRed})};
}

struct Probe : CDeviceObject
{
    Probe(CGraphics& owner, std::function<void()> action) : CDeviceObject(owner), onRestore(std::move(action)) {}
    void Restore() override { onRestore(); }

    std::function<void()> onRestore;
};
} // namespace

TEST(TextureManager, SharesByNameUntilTheLastUseIsGivenBack)
{
    const TestGraphics graphics;
    const CTextureManager& manager = graphics->GetTextureManager();
    const int objectCount = graphics->GetDeviceObjects().GetCount();
    {
        CTextureList list(*graphics);
        const auto unnamed = list.Create(RedDot(), "");
        EXPECT_NE(list.Create(RedDot(), "")->GetTexture(), unnamed->GetTexture());
        const auto first = list.Create(RedDot(), "dot");
        const auto second = list.Create({}, "dot");
        EXPECT_EQ(first->GetTexture(), second->GetTexture());
        // A texture without a picture is kept all the same, to be given one later.
        EXPECT_FALSE(list.Create({}, "other")->GetTexture()->IsCreated());

        // The handle given back is the one emptied, even where an earlier one shares its texture.
        const CHardwareTexture* dot = first->GetTexture();
        list.Remove(second.Get());
        EXPECT_EQ(second->GetTexture(), nullptr);
        EXPECT_EQ(first->GetTexture(), dot);
        list.Remove(second.Get());
        EXPECT_EQ(manager.GetTextureCount(), 4);
        list.Remove(first.Get());
        EXPECT_EQ(manager.GetTextureCount(), 3);
    }
    EXPECT_EQ(manager.GetTextureCount(), 0);
    EXPECT_EQ(graphics->GetDeviceObjects().GetCount(), objectCount);
}

TEST(TextureManager, ReportsWhatOutlivesTheGraphicsObject)
{
    const CapturedLog log;
    {
        const TestGraphics graphics;
        CTextureList(*graphics).Create(RedDot());
    }
    EXPECT_THAT(log.Text(), AllOf(Not(HasSubstr("NOT DELETED")), Not(HasSubstr("Undeleted"))));

    std::optional<CTextureList> list;
    CRefPointer<CTextureHandle> handle;
    {
        const TestGraphics graphics;
        handle = list.emplace(*graphics).Create(RedDot());
    }
    EXPECT_THAT(log.Text(), AllOf(HasSubstr("NOT DELETED TEXTURE: Name = '<null>', RefCount = 1"),
                                  HasSubstr("Undeleted device objects found!")));
    handle->GetTexture()->Restore();
    EXPECT_FALSE(handle->GetTexture()->IsCreated());
}

TEST(DeviceObjects, AreRestoredInTwoPassesAroundTheReload)
{
    struct : TestListener
    {
        std::string order;
        bool loading = false;
        void OnBeginRestore() override { order += "begin "; }
        bool PostponeRestore() override { return loading; }
        void ReloadResources() override { order += "reload "; }
    } listener;
    const TestGraphics graphics({.gameWidth = 16, .gameHeight = 16}, &listener);

    // An object that goes away during the walk must not make it skip the next.
    CRefPointer<Probe> shortLived = MakeRef<Probe>(*graphics, [&] { shortLived.Reset(); });
    const auto late = MakeRef<Probe>(*graphics, [&] { listener.order += "late "; });
    const auto early = MakeRef<Probe>(*graphics, [&] { listener.order += "early "; });
    early->SetRestorePass(RestorePass::First);

    graphics->RestoreDeviceObjects();
    listener.loading = true;
    graphics->RestoreDeviceObjects();
    EXPECT_EQ(listener.order, "begin early reload late begin early ");
}

TEST(FileManagers, CountLoadsOfAPathHoweverItIsSpelt)
{
    using Manager = CCachingFileManager<CBitmap>;
    const auto file = MakeRef<CBitmap>();
    {
        const TestGraphics graphics;
        ResourceMap<CBitmap>& cache = graphics->GetFileManager<Manager>().GetCache();
        cache.Insert("Spr\\Game.spr", file);
        cache.Insert("spr/game.spr", file);
        cache.Release("SPR/GAME.SPR");
        EXPECT_EQ(graphics->GetFileManager<Manager>().GetCache().Find("spr\\game.spr"), file);
        cache.Release("spr/game.spr");
        EXPECT_TRUE(cache.IsEmpty());
        cache.Insert("kept.spr", file);
    }
    EXPECT_EQ(file->GetStrongCount(), 1);
}
