#include "tests/support/chapter/chapter_fixture.h"

#include "game/chapter/part_game.h"
#include "game/interface/inventory_panel.h"

using namespace Testing;
using Engine::CPoint;
using Engine::CRect;

namespace
{

constexpr CPoint kSparkles{270, 410};
/// Pixels: the particles drift, and a cluster is a few hundred across.
constexpr int kTolerance = 40;

class PlaceParticlesTest : public ChapterTest, public testing::WithParamInterface<CPoint>
{
protected:
    /// The box round whatever differs from the wall between the back button and the frame of the panel.
    CRect FindParticles()
    {
        auto picture = game.Screenshot();
        const uint32_t wall = picture.At(picture.width / 2, picture.height / 8);
        const int panelTop = picture.height - player.Chapter().GetInventoryPanel().GetPanelRect().Height();
        const int frameTop = panelTop - picture.height / 20;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
            {
                uint32_t& pixel = picture.At(x, y);
                const bool inRoom = y > picture.height / 10 && y < frameTop;
                pixel = inRoom && !SameColor(pixel, wall, 8) ? kWhite : kBlack;
            }
        return BoundsOfDrawing(picture);
    }
};

TEST_P(PlaceParticlesTest, ARoomsSparklesStandWhereTheRoomPutsThem)
{
    windowSize = GetParam();
    TestRoom& studio = chapter.AddRoom("studio", Paint::Grey);
    studio.place.Layer("bg").Emitter("glitter", "glim/objects.glim", "search_sparkles").At(kSparkles.x, kSparkles.y);
    logic.Click(hall.Object("door", {900, 300, 1000, 400})).MoveTo(studio.Block());
    Start();
    // The chapter steps its own effects of the same file all the while; the studio starts its emitter once entered.
    player.Wait(3);
    player.Click("door");
    player.Wait(2);

    // A second cluster anywhere else would move the middle of the box off the spot.
    const CRect particles = FindParticles();
    ASSERT_FALSE(particles.IsEmpty());
    const CPoint spot = player.OnScreen(kSparkles);
    EXPECT_NEAR((particles.left + particles.right) / 2, spot.x, kTolerance);
    EXPECT_NEAR((particles.top + particles.bottom) / 2, spot.y, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PlaceParticlesTest, testing::Values(CPoint{1680, 1050}, CPoint{1280, 1024}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
