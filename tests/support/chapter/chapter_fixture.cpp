#include "tests/support/chapter/chapter_fixture.h"

#include "engine/core/format.h"
#include "engine/graphics/graphics.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_panel.h"

#include <cstdlib>

using Engine::CPoint;
using Engine::FormatString;

namespace Testing
{

void ChapterTest::Start(std::string_view settings)
{
    const std::string path = game.Folder().Path("DuskWeave.pak");
    if (std::filesystem::is_symlink(path))
    {
        AlteredPackage package(path);
        chapter.WriteInto(package);
        AlterPackage(package);
        std::filesystem::remove(path);
        package.Save(path);
    }
    game.Start(FormatString("move_to_game='1' %s", settings),
               FormatString("window_width='%d' window_height='%d'", windowSize.x, windowSize.y));
    player.Settle();
}

uint32_t ChapterTest::ColorAt(CPoint locationPoint)
{
    const CPoint pixel = player.OnScreen(locationPoint);
    return game.Screenshot().At(pixel.x, pixel.y);
}

std::vector<uint32_t> ChapterTest::ColorsIn(const Engine::CRect& locationRect)
{
    const GameRunner::Picture picture = game.Screenshot();
    const CPoint from = player.OnScreen(locationRect.TopLeft());
    const CPoint to = player.OnScreen(locationRect.BottomRight());
    std::vector<uint32_t> colors;
    for (int y = from.y; y < to.y; ++y)
    {
        for (int x = from.x; x < to.x; ++x)
            colors.push_back(picture.At(x, y));
    }
    return colors;
}

Engine::CRect ChapterTest::FindOnScreen(uint32_t color)
{
    auto picture = game.Screenshot();
    const int panelTop = picture.height - player.Chapter().GetInventoryPanel().GetPanelRect().Height();
    FillRect(picture, {0, panelTop, picture.width, picture.height}, kBlack);
    for (uint32_t& pixel : picture.Pixels())
        pixel = pixel == color ? kWhite : kBlack;
    return BoundsOfDrawing(picture);
}

void ChapterTest::WaitForTheSkipButtonToCharge()
{
    player.Wait(player.Chapter().GetSettings().GetFloat("hint_charge_time"));
}

void ChapterTest::ExpectSkipToWaitForItsCharge(std::string_view opened)
{
    player.Click("skip");
    player.Wait(1);
    EXPECT_FALSE(player.Sees(opened)) << "The button has not charged";
    WaitForTheSkipButtonToCharge();
    player.Click("skip");
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees(opened); }, 1));
}

void ChapterTest::SaveScreenshot(std::string_view name)
{
    if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
        game.SaveScreenshot(std::string(folder) + "/" + std::string(name) + ".png");
}

} // namespace Testing
