#include "tests/support/walkthrough/library_locks.h"

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/objects/quest_object.h"
#include "particles/glim_file.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/place_file.h"

#include <algorithm>
#include <map>
#include <vector>

using namespace Engine;

namespace Testing
{
namespace
{

constexpr double kSlideSeconds = 1.2;
constexpr double kTurnSeconds = 0.35;
constexpr double kKeySeconds = 1.2;

/// Each lock works on the place of its close-up.
const CPlaceFile& OpenLockPlace(const Player& player)
{
    if (!player.Chapter().GetCurrentLocation()->GetLogicObject())
        throw CException("No lock is open in '%s'", player.Location());
    return player.Object("exit").GetPlaceObject().GetPlaceFile();
}

void ClickAt(Player& player, CVector2 point)
{
    player.ClickAt(player.OnScreen(CPoint::FromVector2(point)));
}

/// The volumes stand side by side and are all as wide as the first; a click low on a spine hits each of them.
CVector2 Slot(const Player& player, int slot)
{
    const CRectF first = OpenLockPlace(player).GetLayer("@objects").GetObjects()[0].GetBounds();
    return {first.Center().x + static_cast<float>(slot) * first.Width(), first.bottom - first.Width()};
}

CVector2 SkullAt(const Player& player, int index)
{
    return OpenLockPlace(player).GetLayer("@objects").GetObject(FormatString("skull_%d", index)).GetCenter();
}

/// The player tells the skulls apart by where they stand, not by their names.
CVector2 SkullFromLeft(const Player& player, int place)
{
    std::vector<CVector2> centres;
    for (const CPlaceObjectNode& skull : OpenLockPlace(player).GetLayer("@objects").GetObjects())
        centres.push_back(skull.GetCenter());
    std::ranges::sort(centres, {}, &CVector2::x);
    return centres.at(static_cast<size_t>(place));
}

} // namespace

void ShelveVolume(Player& player, std::string_view item)
{
    player.Hold(item);
    ClickAt(player, OpenLockPlace(player).GetLayer("bg").GetObject("bg").GetBounds().Center());
    if (player.Carries(item))
        throw CException("The shelf did not take '%s'", item);
    player.Wait(0.2);
}

void SortVolumes(Player& player)
{
    std::vector<int> order;
    for (const CPlaceObjectNode& volume : OpenLockPlace(player).GetLayer("@objects").GetObjects())
        order.push_back(volume.GetIntProperty("index"));
    for (size_t slot = 0; slot + 1 < order.size(); ++slot)
    {
        const auto lowest = std::ranges::min_element(order.begin() + static_cast<ptrdiff_t>(slot), order.end());
        if (lowest == order.begin() + static_cast<ptrdiff_t>(slot))
            continue;
        ClickAt(player, Slot(player, static_cast<int>(slot)));
        player.Wait(0.3);
        ClickAt(player, Slot(player, static_cast<int>(lowest - order.begin())));
        std::iter_swap(order.begin() + static_cast<ptrdiff_t>(slot), lowest);
        player.Wait(kSlideSeconds);
    }
    if (!player.WaitUntil([&] { return !player.Chapter().GetCurrentLocation()->GetLogicObject(); }, 3))
        throw CException("The volumes are in order, but the shelf has not opened");
    player.Settle();
}

void PlaceSkull(Player& player, std::string_view item, int index)
{
    player.Hold(item);
    ClickAt(player, SkullAt(player, index));
    if (player.Carries(item))
        throw CException("Skull %d has not taken '%s'", index, item);
    player.Wait(1.1);
}

void ClickSkull(Player& player, int place)
{
    ClickAt(player, SkullFromLeft(player, place));
}

void TurnSkull(Player& player, int place, int times)
{
    for (; times > 0; --times)
    {
        ClickSkull(player, place);
        player.Wait(kTurnSeconds);
    }
}

void SolveSkulls(Player& player)
{
    // Only what the plaque says: "Each turns his neighbour nearer the third, and the third turns himself alone", so
    // the first takes the second and the third along, the second the third, and the fourth the third. From upright,
    // they must lie at 90, 270, 270 and 90 degrees, in eighths of a turn 2, 6, 6 and 2.
    for (const auto& [place, times] : {std::pair{0, 2}, {1, 4}, {3, 2}, {2, 6}})
        TurnSkull(player, place, times);
    CheckEyes(player);
}

void CheckEyes(const Player& player)
{
    // Without their pictures the eyes would be drawn as flat squares.
    CString path = player.Object("exit").GetPlaceObject().GetPlaceFile().GetName();
    path.ReplaceAll("place", "glim");
    if (!player.Chapter().GetResources().logicParticles->FindGlimFileSafe(path.AsView())->IsTextured())
        throw CException("The skulls' eyes in '%s' have no pictures", path);
}

void TurnKeyToItsPane(Player& player, std::string_view shape)
{
    // The window's panes: a green square, a blue pentagon and a red triangle.
    static const std::map<std::string_view, int, std::less<>> kPaneChannel = {
        {"square", 1}, {"pentagon", 2}, {"triangle", 0}};
    const int wanted = kPaneChannel.at(shape);
    const CPlaceObjectNode& group = OpenLockPlace(player).GetLayer("bg").GetObject(shape);
    const CPlaceObjectNode& symbol = FindPlaceGroupChild(group, FormatString("%s1", CString(shape)));
    const CPlaceObjectNode& key = FindPlaceGroupChild(group, FormatString("key_chest_%s", CString(shape)));
    const auto looksRight = [&] {
        const CColor& color = symbol.GetObject().GetColor();
        const float channels[] = {color.r, color.g, color.b};
        return std::ranges::max_element(channels) - channels == wanted &&
               std::ranges::count(channels, channels[wanted]) == 1;
    };
    for (int turns = 0; !looksRight(); ++turns)
    {
        if (turns == 3)
            throw CException("The %s key has been round all its colours", shape);
        ClickAt(player, key.GetCenter());
        player.Wait(kKeySeconds);
    }
}

void SolveChest(Player& player)
{
    for (const char* shape : {"square", "pentagon", "triangle"})
        TurnKeyToItsPane(player, shape);
}

} // namespace Testing
