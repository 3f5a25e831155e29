#include "engine/core/color.h"
#include "tests/sdk/spr/loaded_set.h"
#include "tests/support/chapter/altered_package.h"
#include "tests/support/game/game_runner.h"

#include <gtest/gtest.h>

#include <array>

using namespace Testing;

namespace
{

struct Rgb
{
    int red;
    int green;
    int blue;
};

/// The halves of the four cards that the easel paints in the House, from the left: sun, diamond, leaf and heart.
constexpr std::array<std::pair<Rgb, Rgb>, 4> kCardHalves = {{
    {{0xd8, 0x34, 0x4a}, {0xf2, 0xcf, 0x3a}},
    {{0x3d, 0x72, 0xd0}, {0xf5, 0x86, 0x2a}},
    {{0x2f, 0x9e, 0x66}, {0xf2, 0xcf, 0x3a}},
    {{0x8a, 0x4f, 0xd0}, {0xd8, 0x34, 0x4a}},
}};

/// Opaque pixels of the colour within the columns [left, right) of the picture.
int CountOf(const Engine::Graphics::CBitmapData& picture, int left, int right, Rgb color)
{
    constexpr int kTolerance = 24;
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = left; x < right; ++x)
        {
            const uint32_t pixel = picture.At(x, y);
            count += Engine::AlphaOf(pixel) == 255 && std::abs(int(Engine::RedOf(pixel)) - color.red) <= kTolerance &&
                     std::abs(int(Engine::GreenOf(pixel)) - color.green) <= kTolerance &&
                     std::abs(int(Engine::BlueOf(pixel)) - color.blue) <= kTolerance;
        }
    return count;
}

/// Cards laid side by side across the picture, the first at the left: each half shows its colour.
void ExpectCardsInARow(const Engine::Graphics::CBitmapData& picture, std::span<const std::pair<Rgb, Rgb>> cards,
                       int atLeast)
{
    const int count = static_cast<int>(cards.size());
    for (int card = 0; card < count; ++card)
    {
        SCOPED_TRACE(card + 1);
        const int left = picture.width * card / count;
        const int middle = picture.width * (2 * card + 1) / (2 * count);
        const int right = picture.width * (card + 1) / count;
        EXPECT_GE(CountOf(picture, left, middle, cards[card].first), atLeast);
        EXPECT_GE(CountOf(picture, middle, right, cards[card].second), atLeast);
    }
}

} // namespace

// What the loom is given is what the easel painted: the same cards, in the room and in the close-up of its works.
TEST(PaintedCards, TheLoomsSlotShowsTheCardsThatTheEaselPainted)
{
    const AlteredPackage package(GameRunner::GetGameFolder() + "/DuskWeave.pak");
    const auto sprites = [&](const std::string& name) { return LoadedSet(package.files.at(name)); };

    const LoadedSet items = sprites("spr/chapter3/items.spr");
    for (size_t card = 0; card < kCardHalves.size(); ++card)
    {
        SCOPED_TRACE("the card in the panel");
        ExpectCardsInARow(items.Render("card" + std::to_string(card + 1)), std::span(kCardHalves).subspan(card, 1), 20);
    }
    {
        SCOPED_TRACE("the close-up");
        ExpectCardsInARow(sprites("spr/place/chapter3/location6.spr").Render("cards"), kCardHalves, 20);
    }
    {
        SCOPED_TRACE("the room");
        ExpectCardsInARow(sprites("spr/place/chapter3/location3.spr").Render("loom_cards"), kCardHalves, 2);
    }
}
