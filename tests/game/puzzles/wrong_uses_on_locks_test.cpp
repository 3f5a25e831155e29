#include "game/chapter/chapter_statistics.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/objects/quest_object.h"
#include "game/puzzles/quest_handle_object.h"
#include "tests/support/chapter/chapter_fixture.h"

using namespace Testing;

namespace
{

/// What the player carries into the easel's close-up, where it is used there, and what answers it.
struct Use
{
    enum class Answer
    {
        /// The part sets it in its place.
        Taken,
        /// Counted and said as a wrong use, and put back in the panel.
        Wrong,
        /// The story's own line for it there.
        Told,
    };

    const char* name;
    const char* carried;
    Engine::CPoint at;
    Answer answer;
};

constexpr Engine::CPoint kOnTheCanvas{400, 280};
constexpr Engine::CPoint kOnThePot{400, 450};
constexpr Engine::CPoint kOnTheGate{620, 300};
/// Where each press is dragged to: down the gate's track, and off a pot or the canvas.
constexpr Engine::CPoint kDragBy{0, 90};
constexpr Engine::CPoint kOnTheLeftField{360, 240};
constexpr Engine::CPoint kOnTheRightField{440, 240};

void PrintTo(const Use& use, std::ostream* out)
{
    *out << use.name;
}

/// An easel in a close-up of the hall, whose lock draws its canvas and pots itself, and a slider beside them that
/// reads the mouse itself. The story says something only of the tap on the slider.
class WrongUseOnLockTest : public ChapterTest, public testing::WithParamInterface<Use>
{
protected:
    WrongUseOnLockTest()
    {
        const auto lock = logic.Lock("colouring", "CQuestLogicObjectChapter3Painting", easel.Path());
        logic.Start().Trigger(lock);
        logic.Click(hall.Object("door", {900, 300, 960, 340})).MoveTo(easel.Block());

        easel.place.Layer("bg").Region("render_minigame");
        easel.place.Layer("bg").Region("noclip");
        easel.Picture("skip", {620, 450, 680, 490});
        for (const char* name : {"Palette", "Palette2"})
            easel.place.Layer("@Brush").Sprite(name, easel.SpriteFile(), "white").Size(40, 40);
        easel.place.Layer("@colors");
        const auto parts = easel.place.Layer("@parts");
        parts.Region("Drop").Box(320, 200, 160, 160);
        parts.Region("pot2").Box(kOnThePot.x - 20, kOnThePot.y - 20, 40, 40).Property("CompositeColor", 2);
        const auto fields = parts.Group("Symbol1");
        fields.Region("left").Box(330, 210, 60, 60).Property("Color", 2);
        fields.Region("right").Box(410, 210, 60, 60).Property("Color", 2);

        const auto gate = easel.Object("gate", {600, 200, 640, 400}, Paint::Red)
                              .Set("Class", "CQuestSliderObject")
                              .Set("SliderNumHours", 4)
                              .Set("SliderAnswer1", 2);
        logic.Use(tap, gate).Trigger(logic.Message("told", "CHAPTER"));
    }

    /// With the first stencil on the easel, both its fields are stroked empty-handed: they take the pot's colour only
    /// from a brush that was loaded.
    bool PaintsTheFirstCard(bool stencilLaid)
    {
        if (!stencilLaid)
        {
            player.Hold("sign_1");
            player.ClickAt(player.OnScreen(kOnTheCanvas));
            player.Settle();
        }
        for (const Engine::CPoint field : {kOnTheLeftField, kOnTheRightField})
            player.ClickAt(player.OnScreen(field));
        return player.WaitUntil([&] { return player.Carries("Symbol1"); }, 2);
    }

    static constexpr Engine::CRect kWindow{300, 150, 700, 500};
    TestRoom& easel = chapter.AddCloseUp("easel", hall, kWindow, Paint::Green);
    Authoring::CLogicNode tap = hall.Item("tap", {100, 500, 140, 540});
};

// A thing from the panel used on a part of a lock that does not take it is answered as it is anywhere in a room, and
// goes back to the panel, whether the part is drawn by the lock or is a piece that reads the mouse itself; a part that
// takes it keeps it, and the story's own line for it there is said instead. A press made with it is its use alone: the
// gate is not dragged, nor the brush loaded.
TEST_P(WrongUseOnLockTest, AThingUsedOnAPartThatDoesNotTakeItIsAnsweredAndPutBack)
{
    hall.Item("sign_1", {100, 100, 140, 140});
    hall.Item("leaf", {200, 100, 240, 140});
    easel.Item("Symbol1", {620, 420, 660, 460}).Hidden().Inactive();
    Start();
    for (const char* item : {"sign_1", "leaf", "tap"})
        player.Click(item);
    player.Click("door");
    player.Settle();
    ASSERT_EQ(player.Location(), "easel");

    const Use& use = GetParam();
    const auto& gate = dynamic_cast<const CQuestHandleObject&>(player.Object("gate"));
    const int32_t stop = gate.GetStopIndex();
    player.Hold(use.carried);
    player.PointAt(player.OnScreen(use.at));
    player.PressButton();
    player.Wait(player.frame);
    player.PointAt(player.OnScreen(use.at + kDragBy));
    player.Wait(player.frame);
    player.ReleaseButton();
    player.Wait(player.frame);
    EXPECT_EQ(player.Chapter().GetStatistics().incorrectUses, use.answer == Use::Answer::Wrong ? 1 : 0);
    // As in a room, the story's line leaves the thing in hand.
    EXPECT_EQ(player.Holds(use.carried), use.answer == Use::Answer::Told);
    EXPECT_EQ(player.Object(use.carried).GetFlight().IsReturning(), use.answer == Use::Answer::Wrong);
    const CMessageLine& messages = player.Chapter().GetMessageLine();
    EXPECT_EQ(messages.IsShowing(), use.answer != Use::Answer::Taken);
    EXPECT_EQ(messages.IsShowing(player.Chapter().GetText("CHAPTER").AsView()), use.answer == Use::Answer::Told);
    EXPECT_EQ(player.Location(), "easel");

    player.Wait(1);
    EXPECT_EQ(gate.GetStopIndex(), stop) << "The gate was dragged";
    player.Settle();
    EXPECT_FALSE(PaintsTheFirstCard(use.answer == Use::Answer::Taken)) << "The brush was loaded";
}

using enum Use::Answer;
INSTANTIATE_TEST_SUITE_P(Uses, WrongUseOnLockTest,
                         testing::Values(Use{"StencilOnTheCanvas", "sign_1", kOnTheCanvas, Taken},
                                         Use{"LeafOnTheCanvas", "leaf", kOnTheCanvas, Wrong},
                                         Use{"LeafOnAPot", "leaf", kOnThePot, Wrong},
                                         Use{"StencilOnAPot", "sign_1", kOnThePot, Wrong},
                                         Use{"LeafOnTheSlider", "leaf", kOnTheGate, Wrong},
                                         Use{"TapOnTheSlider", "tap", kOnTheGate, Told}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
