#include "tests/support/chapter/chapter_fixture.h"

using namespace Testing;

namespace
{

class LibraryLockTest : public ChapterTest
{
protected:
    explicit LibraryLockTest(std::string_view className) : lock(logic.Lock("lock", className, hall.Path()))
    {
        hall.place.Layer("bg").Region("render_minigame");
        hall.place.Layer("bg").Region("noclip");
        hall.Object("lamp", {800, 100, 840, 140}).Hidden();
        lock.Set("CustomParamMain1", hall.Reference("lamp")).Show(hall.Object("prize", {100, 100, 140, 140}).Hidden());
        logic.Click(hall.Object("start", {700, 100, 760, 140})).Trigger(lock);
    }

    /// The test chapter lacks these locks' sounds and eyes, so others stand in under their names.
    void Open(std::initializer_list<const char*> items = {})
    {
        const std::string path = game.Folder().Path("DuskWeave.pak");
        AlteredPackage package(path);
        chapter.WriteInto(package);
        const auto rename = [](FileBytes& file, std::string_view from, std::string_view to) {
            std::string text(file.begin(), file.end());
            for (size_t at = text.find(from); at != text.npos; at = text.find(from, at))
                text.replace(at, from.size(), to);
            file.assign(text.begin(), text.end());
        };
        for (auto& [name, file] : package.files)
            if (name.ends_with(".xml"))
                for (const auto& [from, to] :
                     {std::pair{"weight_put", "skull"}, {"hall_paint", "twist_skull"}, {"hall_brush", "twist_key"}})
                    rename(file, from, to);
        rename(package.files["glim/chapter3/location1.glim"] = package.files.at("glim/objects.glim"), "drawing",
               "red_eye");
        std::filesystem::remove(path);
        package.Save(path);

        Start();
        for (const char* item : items)
            player.Click(item);
        player.Click("start");
    }

    void ClickAt(int x, int times = 1)
    {
        for (; times > 0; --times)
        {
            player.ClickAt(player.OnScreen({x, 320}));
            player.Wait(1.2);
        }
    }

    Authoring::CLogicNode lock;
};

struct SymbolLockTest : LibraryLockTest
{
    SymbolLockTest() : LibraryLockTest("CQuestLogicObjectChapter6SymbolLock")
    {
        for (int number = 0; const std::string shape : {"square", "pentagon", "triangle"})
        {
            const auto group = hall.place.Layer("bg").Group(shape);
            group.Region("key_chest_" + shape).Box(static_cast<float>(200 * ++number), 300, 40, 40);
            group.Region(shape + "1");
            hall.place.Layer("stroke").Region(shape + "_quest");
            hall.place.Layer("stroke").Region("stroke" + std::to_string(number));
        }
    }
};

TEST_F(SymbolLockTest, OpensOnGreenBlueRedAndStartsOverWhenLoaded)
{
    Open();
    ClickAt(220);
    Start();
    ClickAt(420, 3);
    ClickAt(620, 5);
    EXPECT_FALSE(player.Sees("prize"));
    ClickAt(220);
    EXPECT_TRUE(player.Sees("prize"));
}

struct BookshelfTest : LibraryLockTest
{
    BookshelfTest() : LibraryLockTest("CQuestLogicObjectChapter6Bookshelf")
    {
        hall.place.Layer("bg").Region("bg").Box(200, 200, 400, 240);
        for (const int number : {3, 1, 2})
        {
            hall.place.Layer("@objects")
                .Sprite("book", hall.SpriteFile(), "red")
                .Box(300, 300, 40, 40)
                .Property("index", number)
                .Hidden(number == 3);
            hall.place.Layer("@stroke").Sprite("stroke", hall.SpriteFile(), "white").Size(40, 40);
        }
        hall.Item("book_3", {200, 100, 240, 140});
        hall.Item("book_30", {300, 100, 340, 140});
    }
};

TEST_F(BookshelfTest, TakesOnlyTheMissingBookAndOpensWhenSorted)
{
    Open({"book_3", "book_30"});
    player.Hold("book_30");
    ClickAt(320);
    EXPECT_TRUE(player.Carries("book_30"));
    Start();
    player.Hold("book_3");
    ClickAt(320);
    EXPECT_TRUE(player.Sees("lamp"));

    Start();
    EXPECT_EQ(ColorAt({320, 320}), kRed);
    ClickAt(320);
    ClickAt(400);
    EXPECT_FALSE(player.Sees("prize"));
    ClickAt(320);
    ClickAt(360);
    EXPECT_TRUE(player.Sees("prize"));
}

struct SkullLockTest : LibraryLockTest
{
    SkullLockTest() : LibraryLockTest("CQuestLogicObjectChapter6SkullLock")
    {
        hall.place.Layer("@stroke");
        for (const int index : {0, 1, 2, 3})
        {
            const std::string number = std::to_string(index);
            hall.place.Layer("@objects")
                .Sprite("skull_" + number, hall.SpriteFile(), "red")
                .Box(static_cast<float>(200 + 100 * index), 300, 40, 40)
                .ControlPoint("a", {})
                .ControlPoint("b", {});
            hall.place.Layer("bg").Region("skull_" + number);
            hall.Item("skull" + number, {200 + 60 * index, 100, 240 + 60 * index, 140});
            lock.Set("CustomParamObj" + std::to_string(index + 1), hall.Reference("start"));
        }
    }
};

TEST_F(SkullLockTest, PlacingTurnsNothingAndATurnOutlastsARestart)
{
    Open({"skull1", "skull2", "skull3"});
    player.frame = 0.2;
    for (const int index : {1, 2, 3})
    {
        player.Hold("skull" + std::to_string(index));
        ClickAt(220 + 100 * index);
    }
    EXPECT_TRUE(player.Sees("lamp"));

    player.frame = 1.0 / 30;
    player.ClickAt(player.OnScreen({320, 320}));
    Start();
    ClickAt(320);
    ClickAt(220, 4);
    ClickAt(520, 2);
    ClickAt(420, 5);
    EXPECT_FALSE(player.Sees("prize"));
    ClickAt(420);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 1));
}

} // namespace
