#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/objects/quest_logic_object.h"
#include "tests/support/chapter/chapter_fixture.h"

#include <string>
#include <vector>

using namespace Testing;

namespace
{

/// A lock whose every object is a bare picture: a place object for which the chapter made no quest object.
struct BareLock
{
    const char* className;
    std::vector<std::string> properties;
};

std::ostream& operator<<(std::ostream& out, const BareLock& lock)
{
    return out << lock.className;
}

std::vector<std::string> Numbered(std::string_view stem, int count)
{
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number)
        names.push_back(std::string(stem) + std::to_string(number));
    return names;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class LockWithoutObjectsTest : public ChapterTest, public testing::WithParamInterface<BareLock>
{
protected:
    LockWithoutObjectsTest()
    {
        const auto lock = logic.Lock("lock", GetParam().className, hall.Path());
        hall.place.Layer("bg").Region("render_minigame");
        hall.place.Layer("bg").Region("noclip");
        for (int left = 100; const std::string& property : GetParam().properties)
        {
            hall.Picture("bare_" + property, {left, 300, left + 30, 330});
            lock.Set(property, hall.Reference("bare_" + property));
            left += 40;
        }
        lock.Set("ActivePageName", "weave").Show(hall.Object("prize", {100, 100, 140, 140}).Hidden());
        logic.Click(hall.Object("start", {500, 100, 560, 140})).Trigger(lock);
        logic.Click(hall.Object("cheat", {900, 100, 960, 140})).Trigger(lock, LogicSDK::ConnectorFlag::Deactivate);
    }
};

TEST_P(LockWithoutObjectsTest, PlaysOnOverARestartAndOpensOnlyBySkip)
{
    Start();
    player.Click("start");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("prize"));

    Start();
    ASSERT_NE(player.Chapter().GetCurrentLocation()->GetLogicObject(), nullptr) << "The saved lock was lost";
    player.Wait(1);
    EXPECT_FALSE(player.Sees("prize"));
    player.Click("cheat");
    EXPECT_TRUE(player.Sees("prize"));
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LockWithoutObjectsTest,
    testing::Values(BareLock{"CQuestLogicObjectChapter4CircleLock",
                             Joined({"CustomParamMain1", "CustomParamMain2"}, Numbered("CustomParamObj", 3))},
                    BareLock{"CQuestLogicObjectChapter4DrawingLock",
                             Joined(Joined({"CustomParamMain1"}, Numbered("CustomParamObj", 6)),
                                    Numbered("CustomParam2Obj", 6))},
                    BareLock{"CQuestLogicObjectChapter5LeverLock", Numbered("CustomParamObj", 7)}),
    [](const auto& info) {
        return std::string(info.param.className).substr(std::string_view("CQuestLogicObject").size());
    });

} // namespace
