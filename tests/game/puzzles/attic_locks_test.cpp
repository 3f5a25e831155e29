#include "game/chapter/chapter_books.h"
#include "game/chapter/part_game.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/matchers.h"

using namespace Testing;

namespace
{

/// A lock in the hall, with a prize and a switch that skips it.
class AtticLockTest : public ChapterTest
{
protected:
    explicit AtticLockTest(std::string_view className) : lock(logic.Lock("lock", className, hall.Path()))
    {
        hall.place.Layer("bg").Region("render_minigame");
        hall.place.Layer("bg").Region("noclip");
        lock.Show(hall.Object("prize", {100, 100, 140, 140}).Hidden());
        logic.Click(hall.Object("start", {500, 100, 560, 140})).Trigger(lock);
        logic.Click(hall.Object("cheat", {900, 100, 960, 140})).Trigger(lock, LogicSDK::ConnectorFlag::Deactivate);
    }

    void Open()
    {
        Start();
        player.Click("start");
    }

    void ClickAt(Engine::CPoint point)
    {
        player.ClickAt(player.OnScreen(point));
        player.Wait(0.7);
    }

    Authoring::CLogicNode lock;
};

class CodeLockTest : public AtticLockTest
{
protected:
    static constexpr Engine::CPoint kDown{320, 420};
    static constexpr Engine::CPoint kStart{520, 320};

    /// One wheel of four digits, which opens on the last.
    CodeLockTest() : AtticLockTest("CQuestLogicObjectChapter3CodeLock")
    {
        hall.place.Layer("@views").Region("view").Box(300, 300, 40, 40);
        hall.place.Layer("@buttonsup").Region("up").Box(300, 200, 40, 40);
        hall.place.Layer("@buttonsdown").Region("down").Box(300, 400, 40, 40);
        hall.place.Layer("@buttonstart").Region("button_start").Box(500, 300, 40, 40);
        hall.place.Layer("@other").Region("bg_clip");
        hall.place.Layer("bg").Region("clipcodes");
        hall.place.Layer("bg").Region("bg");
        AddStrip("strip").Property("code", 3);
        logic.Click(hall.Object("clue", {700, 100, 760, 140})).Enable(lock.Disabled());
    }

    Authoring::SpriteBuilder AddStrip(std::string_view name)
    {
        return hall.place.Layer("@elements").Sprite(name, hall.SpriteFile(), "white").Box(300, 300, 40, 160);
    }
};

TEST_F(CodeLockTest, NeitherTheCodeNorASkipCountsBeforeItIsEnabled)
{
    Open();
    ClickAt(kDown);
    ClickAt(kStart);
    player.Click("cheat");
    EXPECT_FALSE(player.Sees("prize"));

    player.Click("clue");
    Start();
    ClickAt(kStart);
    EXPECT_FALSE(player.Sees("prize")) << "A loaded wheel shows 0";
    player.Click("cheat");
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(CodeLockTest, TheFifthFailureOpensTheNotebook)
{
    Open();
    for (int failures = 0; failures < 5; ++failures)
    {
        EXPECT_FALSE(player.Chapter().GetBooks().GetNotebookDialog());
        ClickAt(kStart);
    }
    EXPECT_TRUE(player.Chapter().GetBooks().GetNotebookDialog());
}

TEST_F(CodeLockTest, AShortLayerIsNamed)
{
    AddStrip("spare").Property("code", 0);
    EXPECT_THAT([&] { Open(); }, ThrowsWith("@views"));
}

class MirrorsLockTest : public AtticLockTest
{
protected:
    /// Two mirrors of four positions, which stand right after one turn.
    MirrorsLockTest() : AtticLockTest("CQuestLogicObjectChapter3Mirrors")
    {
        for (const int number : {1, 2})
        {
            const std::string name = "mirror" + std::to_string(number);
            const auto mirror = hall.Object(name, {200 * number, 300, 200 * number + 40, 340});
            mirror.Set("Class", "CQuestMirrorObject").Set("MirrorAnswer", 1);
            lock.Set("CustomParamObj" + std::to_string(number), hall.Reference(name));
            for (const std::string position : {"1", "2", "3", "4"})
            {
                hall.Object(name + "_beam" + position, {0, 400, 40, 440}).Hidden().Inactive();
                mirror.Set("CustomParamObj" + position, hall.Reference(name + "_beam" + position));
            }
        }
    }
};

TEST_F(MirrorsLockTest, OnlyTheBeamOfTheLastPositionOutlastsQuickClicks)
{
    Open();
    const Engine::CPoint mirror = player.Aim("mirror1");
    player.frame = 1.0 / 100;
    for (int clicks = 0; clicks < 6; ++clicks)
        player.ClickAt(mirror);
    player.Wait(1);
    EXPECT_TRUE(player.Sees("mirror1_beam3"));
    for (const char* beam : {"mirror1_beam1", "mirror1_beam2", "mirror1_beam4", "mirror2_beam1"})
        EXPECT_FALSE(player.Sees(beam)) << beam;
}

class PaintingLockTest : public AtticLockTest
{
protected:
    PaintingLockTest() : AtticLockTest("CQuestLogicObjectChapter3Painting")
    {
        for (const char* name : {"Palette", "Palette2"})
            hall.place.Layer("@Brush").Sprite(name, hall.SpriteFile(), "white").Size(40, 40);
        hall.place.Layer("@colors");
        hall.place.Layer("@parts").Region("Drop").Box(300, 300, 200, 200);
        hall.Object("skip", {800, 100, 860, 140}).Set("Class", "CQuestSkipButtonObject");
        for (const int number : {1, 2, 3, 4})
        {
            const std::string symbol = "Symbol" + std::to_string(number);
            hall.Item("sign_" + std::to_string(number), {150 + 60 * number, 100, 190 + 60 * number, 140});
            hall.Item(symbol, {600, 300, 640, 340}).Hidden().Inactive();
            hall.place.Layer("@parts").Group(symbol).Region("field").Property("Color", 2);
        }
    }
};

TEST_F(PaintingLockTest, ASkipFinishesOneSymbolAndTheLastSecondsOutlastARestart)
{
    Open();
    for (const std::string number : {"1", "2", "3", "4"})
    {
        player.Click("sign_" + number);
        player.Click("cheat");
        EXPECT_FALSE(player.Carries("Symbol" + number)) << "No stencil lies on the easel";
        player.Hold("sign_" + number);
        ClickAt({400, 400});
        game.Screenshot();
        player.Click("cheat");
        EXPECT_TRUE(player.Carries("Symbol" + number));
    }
    ASSERT_FALSE(player.Sees("prize"));
    Start();
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 4));
}

} // namespace
