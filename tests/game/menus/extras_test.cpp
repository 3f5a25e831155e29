#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "game/common/game_config_file.h"
#include "game/common/menu/menu_extras_static.h"
#include "game/menus/extras_room.h"
#include "game/menus/main_menu_resources.h"
#include "game/menus/menu_dialogs.h"
#include "game/menus/trophy_room.h"
#include "sdk/place/place_file_manager.h"
#include "tests/game/menus/menu_fixture.h"

#include <filesystem>
#include <fstream>

using namespace Engine;
using namespace Testing;

namespace
{

class ExtrasTest : public MenuTest
{
protected:
    void OpenGallery(int32_t button)
    {
        StartAs(u"Ada");
        Press(MainControl::Extras);
        Look("extras");
        Press(button);
    }
    int32_t ShownPicture() const
    {
        return Menu().GetDialogs().gallery->GetChildAs<CMenuExtrasStatic>(GalleryControl::Picture).GetFrame();
    }
    int CountGalleryTextures() const
    {
        const Graphics::CSprFile& file = *Menu().GetFiles().galleries;
        int count = 0;
        for (int index = 0; index < file.GetImageCount(); ++index)
            count += file.GetImage(index).HasTexture();
        return count;
    }
};

TEST_F(ExtrasTest, GalleryHasTexturesOnlyWhileItIsShown)
{
    OpenGallery(ExtrasControl::Characters);
    EXPECT_FALSE(Shows(GalleryControl::Install));
    EXPECT_GT(CountGalleryTextures(), 0);
    const int pictures = Menu().GetFiles().galleries->FindAnimSprite("characters").GetDrawParams().GetFrameCount();
    ASSERT_GT(pictures, 2);
    Press(GalleryControl::Previous);
    Look("characters");
    EXPECT_EQ(ShownPicture(), pictures - 1);
    // The second click comes while the pictures still cross-fade.
    game.ClickControl(GalleryControl::Next);
    Wait(0.2);
    game.ClickControl(GalleryControl::Next);
    Wait(0.7);
    EXPECT_EQ(ShownPicture(), 0);
    Press(GalleryControl::Next);
    EXPECT_EQ(ShownPicture(), 1);
    Press(GalleryControl::Back);
    EXPECT_EQ(CountGalleryTextures(), 0);
    Press(ExtrasControl::Back);
    Press(MainControl::Exit);
    EXPECT_TRUE(Shows(ExitControl::Yes));
}

TEST_F(ExtrasTest, WallpaperIsWrittenAtTheSizeOfTheDesktop)
{
    OpenGallery(ExtrasControl::Wallpapers);
    Press(GalleryControl::Previous);
    Look("wallpapers");
    Press(GalleryControl::Install);
    EXPECT_FALSE(Shows(GalleryControl::Picture));
    ASSERT_THAT(game.Desktop().wallpaper, testing::EndsWith("/DuskWeave2.bmp"));

    constexpr std::streamoff kBmpSizeOffset = 18;
    int32_t size[2] = {};
    std::ifstream(game.Desktop().wallpaper).seekg(kBmpSizeOffset).read(reinterpret_cast<char*>(size), sizeof size);
    const Graphics::VideoMode& desktop = game.App().GetGraphics().GetDesktopMode();
    EXPECT_THAT(size, testing::ElementsAre(desktop.width, desktop.height));
}

TEST_F(ExtrasTest, ThePlayerIsToldWhereTheInstalledPictureWent)
{
    // The file that the message names in the place of the text's "%s", or "(no match)".
    const auto namedFile = [this](std::string_view id) {
        const std::string text = LocaleText(id);
        const std::string shown = TextOf(ExtrasControl::LockMessage);
        const size_t slot = text.find("%s");
        const size_t tail = text.size() - slot - 2;
        if (slot == std::string::npos || shown.size() < text.size() - 2 || shown.compare(0, slot, text, 0, slot) != 0 ||
            shown.compare(shown.size() - tail, tail, text, slot + 2) != 0)
            return std::string("(no match)");
        return shown.substr(slot, shown.size() - tail - slot);
    };
    StartAs(u"Ada");
    Press(MainControl::Extras);
    for (const bool desktopTakesIt : {true, false})
    {
        SCOPED_TRACE(desktopTakesIt);
        game.Desktop().takesWallpaper = desktopTakesIt;
        Press(ExtrasControl::Wallpapers);
        Press(GalleryControl::Install);
        Wait(0.7);
        Look(desktopTakesIt ? "wallpaper-shown" : "wallpaper-kept");
        const std::string file = namedFile(desktopTakesIt ? "EXTRAS_WALLPAPER_SHOWN" : "EXTRAS_WALLPAPER_KEPT");
        EXPECT_THAT(file, testing::EndsWith("/DuskWeave0.bmp"));
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        Press(ExtrasControl::CloseLock);
        EXPECT_FALSE(Shows(ExtrasControl::LockMessage));
        EXPECT_TRUE(IsEnabled(ExtrasControl::Wallpapers));
    }

    Press(ExtrasControl::Screensavers);
    Press(GalleryControl::Install);
    Wait(0.7);
    EXPECT_EQ(TextOf(ExtrasControl::LockMessage), LocaleText("EXTRAS_SCREENSAVER_CHOSEN"));
    // Leaving a gallery by its Back button says nothing.
    Press(ExtrasControl::CloseLock);
    Press(ExtrasControl::Art);
    Press(GalleryControl::Back);
    Wait(0.7);
    EXPECT_FALSE(Shows(ExtrasControl::LockMessage));
    EXPECT_TRUE(IsEnabled(ExtrasControl::Wallpapers));
}

TEST_F(ExtrasTest, ChosenScreensaverIsRemembered)
{
    OpenGallery(ExtrasControl::Screensavers);
    Press(GalleryControl::Next);
    Look("screensavers");
    Press(GalleryControl::Install);
    Start();
    EXPECT_EQ(game.App().GetConfigFile().GetScreensaverIndex(), 1);
}

TEST(WallpaperTest, NearestShapeIsPicked)
{
    const CPoint frames[] = {{0, 0}, {1024, 768}, {1920, 1080}, {1920, 1200}, {1280, 800}, {2'000'000'000, 1}};
    const std::pair<CPoint, int> cases[] = {{{1680, 1050}, 3}, {{1280, 1024}, 1}, {{3440, 1440}, 2}};
    for (const auto& [display, expected] : cases)
        EXPECT_EQ(PickWallpaperFrame(frames, display), expected) << display.x;
    EXPECT_EQ(PickWallpaperFrame({}, {4, 3}), 0);
    EXPECT_EQ(PickWallpaperFrame(std::vector<CPoint>{{0, 5}, {5, 0}}, {4, 3}), 0);

    // Both distances lie within 2^-30 of 2^31 - 1, and the second is the smaller.
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    const CPoint tall[] = {{1, kLargest}, {1, kLargest - 1}};
    EXPECT_EQ(PickWallpaperFrame(tall, {kLargest, 1}), 1);
}

class TrophyRoomTest : public MenuTest
{
protected:
    const TrophyRoom& Room() const { return Menu().GetTrophyRoom(); }
    const Trophy& TrophyAt(size_t index) const { return Room().GetTrophies().at(index); }
    void ClickTrophy(size_t index)
    {
        game.Click(OnScreen(TrophyAt(index).bounds.Center()));
        Wait(0.7);
    }
};

TEST_F(TrophyRoomTest, ExactCostBuysATrophyForGood)
{
    StartAs(u"Ada");
    Profile().crystals = TrophyAt(1).cost - 1;
    Profile().trophies.clear();
    Press(MainControl::TrophyRoom);
    game.MoveMouse(OnScreen(TrophyAt(1).bounds.Center()));
    Wait(0.6);
    Look("trophy-tip");
    // The price stands under the name on the shelf, for the question that a click asks does not give it.
    EXPECT_EQ(Room().GetTip(TrophyAt(1)), LocaleText("TROPHY_HOURGLASS") + "\nPrice: 3 coins");
    ClickTrophy(1);
    Look("trophy-too-dear");
    Press(TrophyControl::CloseError);

    game.UnlockDebugKeys();
    game.PressKey(Platform::VirtualKey::F9);
    ClickTrophy(1);
    Look("trophy-offer");
    EXPECT_EQ(TextOf(TrophyControl::Question), LocaleText("TROPHY_BUY") + " " + LocaleText("TROPHY_HOURGLASS") + "?");
    Press(TrophyControl::Refuse);
    EXPECT_FALSE(TrophyAt(1).owned);
    ClickTrophy(1);
    Press(TrophyControl::Buy);
    EXPECT_EQ(Profile().crystals, 0);
    EXPECT_EQ(Room().GetTip(TrophyAt(1)), LocaleText("TROPHY_HOURGLASS")) << "An owned trophy has no price";

    Start();
    Press(MainControl::TrophyRoom);
    EXPECT_TRUE(TrophyAt(1).owned);
    EXPECT_FALSE(TrophyAt(0).owned);
    Wait(3.0);
    ClickTrophy(1);
    Look("trophy-owned");
    Press(TrophyControl::Back);
    EXPECT_FALSE(Shows(TrophyControl::Heading));
}

TEST_F(TrophyRoomTest, OfTwoTrophiesUnderThePointerTheLaterIsOffered)
{
    game.Overlay().Write("xml/trophy.xml", "<trophies>"
                                           "<trophy place_object='place/trophyroom.place:trophies:lyre' cost='9'"
                                           " hint='TROPHY_LYRE'/>"
                                           "<trophy place_object='place/trophyroom.place:trophies:lyre'/>"
                                           "</trophies>");
    StartAs(u"Ada");
    Profile().crystals = 0;
    Press(MainControl::TrophyRoom);
    game.MoveMouse(OnScreen(TrophyAt(0).bounds.Center()));
    Wait(0.2);
    EXPECT_GT(TrophyAt(0).hoverFade, 0.0f);
    EXPECT_GT(TrophyAt(1).hoverFade, 0.0f);

    ClickTrophy(0);
    EXPECT_FALSE(Shows(TrophyControl::CloseError));
    EXPECT_EQ(TextOf(TrophyControl::Question), LocaleText("TROPHY_BUY") + " ?");
}

TEST_F(TrophyRoomTest, FaultyListIsReported)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<trophy cost='1'/>", "place_object"},
        {"<trophy place_object='place/trophyroom.place:glim:motes'/>", "motes"},
        {"<note/><trophy place_object='owl'/>", "Incorrect place object name 'owl'"},
        {"<trophy place_object='place/attic.place:trophies:owl'/>", "Couldn't find place file 'place/attic.place'"},
        {"<trophy place_object='place/trophyroom.place:trophies:owl' cost='two'/>", "Can't parse 'two' as int"},
        {"<trophy cost='two' place_object='place/attic.place:trophies:owl'/>", "Can't parse 'two' as int"},
        {"<trophy place_object='place/attic.place:trophies:owl' cost='two'/>", "Couldn't find place file"},
    };
    for (const auto& [element, message] : cases)
    {
        game.Overlay().Write("faulty.xml", std::string("<list>") + element + "</list>");
        Start();
        const auto& places = game.App().GetGraphics().GetFileManager<PlaceFileManager>();
        const auto load = [&] { LoadTrophies("faulty.xml", places); };
        EXPECT_THAT(load, testing::ThrowsMessage<CException>(testing::HasSubstr(message)));
    }
}

} // namespace
