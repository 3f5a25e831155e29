#include "game/interface/tutorial.h"

#include "engine/core/archive.h"
#include "engine/reflection/settings.h"
#include "tests/game/common/screen_fixture.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"

#include <algorithm>
#include <cstring>

using namespace Engine;
using namespace Testing;

namespace
{
class TutorialTest : public ScreenTest
{
protected:
    TutorialTest() { tuning.AddValue("hint_window_fade_duration", Reflection::CValue(0.5f)); }

    Tutorial Load(const std::string& steps)
    {
        folder.Write("tutorial.xml", "<tutorial><part id='1'>" + steps + "</part></tutorial>");
        return Tutorial("tutorial.xml", *places, tuning);
    }

    static void Run(Tutorial& tutorial, double seconds, double frame = kStep)
    {
        for (double passed = 0; passed < seconds; passed += frame)
            tutorial.Update(passed, frame);
    }

    static std::vector<uint8_t> Save(Tutorial& tutorial)
    {
        CMemoryStream stream;
        CArchive archive(stream, CArchive::Mode::Write);
        tutorial.Serialize(archive);
        return {stream.Bytes().begin(), stream.Bytes().end()};
    }

    static void Restore(Tutorial& tutorial, std::span<const uint8_t> bytes)
    {
        CMemoryStream stream(bytes);
        CArchive archive(stream, CArchive::Mode::Read);
        tutorial.Serialize(archive);
    }

    static constexpr double kStep = 1.0 / 64;
    CSettings tuning;
};

TEST_F(TutorialTest, AStepWaitsFadesInAndEndsOnlyWhenAllItsConditionsHold)
{
    Tutorial tutorial = Load("<step text_id='A' delay_before_show='1' object_to_click='key' wait_for_logic_block='b'/>"
                             "<step text_id='B' click_to_continue='1'/>");
    Run(tutorial, 0.5);
    tutorial.OnObjectClicked("key");
    tutorial.Notify("b");
    EXPECT_EQ(tutorial.GetHintAlpha(), 0);
    EXPECT_FALSE(tutorial.IsClickAllowed("key"));

    Run(tutorial, 0.75);
    EXPECT_NEAR(tutorial.GetHintAlpha(), 0.5, 0.1);
    Run(tutorial, 2);
    EXPECT_EQ(tutorial.GetHintAlpha(), 1) << "The click came too early";

    tutorial.OnObjectClicked("key");
    tutorial.OnObjectClicked("lamp");
    Run(tutorial, 2);
    EXPECT_EQ(tutorial.GetText(), "A");

    tutorial.OnObjectClicked("key");
    Run(tutorial, 0.75);
    EXPECT_EQ(tutorial.GetText(), "B") << "The block's early event counts";
    tutorial.OnClick();
    Run(tutorial, 2);
    EXPECT_TRUE(tutorial.IsActive()) << "A click during the fade-in does not count";
    tutorial.OnClick();
    Run(tutorial, 1);
    EXPECT_TRUE(tutorial.IsFinished());
    EXPECT_TRUE(tutorial.IsClickAllowed("lamp"));
}

TEST_F(TutorialTest, AllowsOnlyTheClicksThatTheStepAsksFor)
{
    const struct
    {
        std::string attributes;
        bool key, lamp, mapButton, carriedLamp, secondLocation;
    } cases[] = {
        {"object_to_click='key'", true, false, false, true, true},
        {"object_to_click='key' search_only_in_inventory='yes'", true, false, false, false, true},
        {"button_to_click='1003'", false, false, true, true, true},
        {"map_location_to_click='0'", false, false, false, true, false},
        {"object_to_click='key' dont_block_clicks='yes'", true, true, true, true, true},
        {"dont_block_clicks='yes' wait_for_coins_window='yes'", false, false, false, false, true},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.attributes);
        const Tutorial tutorial = Load("<step " + expected.attributes + "/>");
        EXPECT_EQ(tutorial.IsClickAllowed("key"), expected.key);
        EXPECT_EQ(tutorial.IsClickAllowed("lamp"), expected.lamp);
        EXPECT_EQ(tutorial.IsClickAllowed("", 1003), expected.mapButton);
        EXPECT_EQ(tutorial.IsClickAllowed("lamp", Tutorial::kNone, true), expected.carriedLamp);
        EXPECT_EQ(tutorial.IsMapLocationAllowed(1), expected.secondLocation);
    }
}

// A click that the step refused nudges the hint; the deed that the step waits for still counts, during the nudge too.
TEST_F(TutorialTest, ANudgeDipsOnlyAHintThatStandsShownAndHoldsUpNoDeed)
{
    const struct
    {
        std::string attributes;
        double played;
        bool doneFirst, dips, finishes;
    } cases[] = {
        {"text_id='A' object_to_click='key'", 1, false, true, true},
        {"text_id='A' object_to_click='key'", 0.25, false, false, true},
        {"text_id='A' object_to_click='key'", 0.75, true, false, true},
        {"text_id='A' object_to_click='key' delay_before_show='2'", 1, false, false, false},
        {"text_id='A' click_to_continue='1'", 1, false, false, true},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(testing::Message() << expected.attributes << " after " << expected.played << " s"
                                        << (expected.doneFirst ? ", done first" : ""));
        Tutorial tutorial = Load("<step " + expected.attributes + "/>");
        if (expected.doneFirst)
            tutorial.OnObjectClicked("key");
        Run(tutorial, expected.played);
        const float before = tutorial.GetHintAlpha();
        tutorial.NudgeHint();
        EXPECT_EQ(tutorial.GetHintAlpha(), expected.dips ? 0.5f : before);
        tutorial.OnClick();
        tutorial.OnObjectClicked("key");
        Run(tutorial, 2);
        EXPECT_EQ(tutorial.IsFinished(), expected.finishes);
    }
}

// The shake of a nudge swings twelve times within two seconds, ever less far: 8 (1 - t / 2) cos(2 pi 12 t / 2)
// pixels, t seconds after the nudge, however long the frames. It starts at its farthest, in the frame of the nudge, and
// still swings half as far a second later. A refusal during the shake lets it run on; a deed done stills it at once.
TEST_F(TutorialTest, ANudgeShakesTheHintSidewaysForTwoSecondsAndThenLeavesItInPlace)
{
    const struct
    {
        double frame, at;
        std::string_view meanwhile;
        float shake;
    } cases[] = {
        {1.0 / 64, 0.0625, "", -5.4801f},
        {1.0 / 16, 0.0625, "", -5.4801f},
        {1.0 / 64, 0.1875, "", 5.1265f},
        {1.0 / 64, 0.25, "", -7.0f},
        {1.0 / 4, 0.25, "", -7.0f},
        {1.0 / 64, 0.375, "", 0},
        {1.0 / 64, 1, "", 4.0f},
        {1.0 / 4, 1, "", 4.0f},
        {1.0 / 64, 2, "", 0},
        {1.0 / 64, 0.25, "refused", -7.0f},
        {1.0 / 64, 2, "refused", 0},
        {1.0 / 64, 0.25, "done", 0},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(testing::Message() << expected.at << " s into the nudge at " << 1 / expected.frame << " fps, "
                                        << expected.meanwhile);
        Tutorial tutorial = Load("<step text_id='A' object_to_click='key'/><step text_id='B' object_to_click='door'/>");
        Run(tutorial, 1);
        EXPECT_EQ(tutorial.GetHintShake(), 0);
        tutorial.NudgeHint();
        EXPECT_EQ(tutorial.GetHintShake(), 8);
        if (expected.meanwhile == "refused")
        {
            Run(tutorial, 0.0625, expected.frame);
            tutorial.NudgeHint();
        }
        if (expected.meanwhile == "done")
        {
            Run(tutorial, 0.0625, expected.frame);
            tutorial.OnObjectClicked("key");
        }
        Run(tutorial, expected.meanwhile.empty() ? expected.at : expected.at - 0.0625, expected.frame);
        EXPECT_NEAR(tutorial.GetHintShake(), expected.shake, 1e-3f);
    }
}

// A deed done while the hint dips ends the step as it would without the dip: the hint fades out at once, down from
// where the dip has brought it, and the pause menu cuts that fade short.
TEST_F(TutorialTest, AStepDoneDuringADipFadesOutAtOnceFromTheDippedHint)
{
    const std::string steps = "<step text_id='A' object_to_click='key'/><step text_id='B' click_to_continue='1'/>";
    const auto dipThenDo = [&](Tutorial& tutorial) {
        Run(tutorial, 1);
        tutorial.NudgeHint();
        Run(tutorial, 0.125);
        const float dipped = tutorial.GetHintAlpha();
        tutorial.OnObjectClicked("key");
        tutorial.Update(0, kStep);
        return dipped;
    };

    Tutorial tutorial = Load(steps);
    float alpha = dipThenDo(tutorial);
    ASSERT_LT(alpha, 0.75f);
    EXPECT_TRUE(tutorial.IsHintFading() && !tutorial.IsHintFadingIn());
    double fading = 0;
    float rise = 0;
    for (; tutorial.GetText() == "A" && fading < 2; fading += kStep)
    {
        rise = std::max(rise, tutorial.GetHintAlpha() - alpha);
        alpha = tutorial.GetHintAlpha();
        tutorial.Update(0, kStep);
    }
    EXPECT_EQ(rise, 0);
    EXPECT_LE(fading, 0.5 + 2 * kStep);

    Tutorial paused = Load(steps);
    dipThenDo(paused);
    paused.AdvanceIfStepEnding();
    EXPECT_EQ(paused.GetText(), "B");
}

TEST_F(TutorialTest, FaultyDocumentsAreRefused)
{
    EXPECT_THAT([&] { Load("<step click_to_continue='true'/>"); }, ThrowsWith("Can't parse 'true' as int"));
    EXPECT_THAT([&] { Load("<step show_place_object='a:b'/>"); }, ThrowsWith("Incorrect place object name"));
    EXPECT_THAT([&] { Load("<step show_place_object='a:b:c'/>"); }, ThrowsWith("Couldn't find place file"));
}

TEST_F(TutorialTest, ThePauseMenuCutsOnlyAFadeOutShortWhileASaveAlsoPassesADeedDone)
{
    const struct
    {
        std::string attributes;
        double played;
        std::string_view clicked, block;
        std::string_view afterPause;
    } cases[] = {
        {"text_id='A' object_to_click='key'", 0.25, "key", "", "A"},
        {"text_id='A' delay_before_show='1' wait_for_logic_block='b'", 0.5, "", "b", "A"},
        {"text_id='A'", 0.75, "", "", "B"},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.attributes);
        const std::string steps = "<step " + expected.attributes + "/><step text_id='B'/>";
        Tutorial paused = Load(steps);
        Tutorial saved = Load(steps);
        for (Tutorial* tutorial : {&paused, &saved})
        {
            Run(*tutorial, expected.played);
            tutorial->OnObjectClicked(expected.clicked);
            tutorial->Notify(expected.block);
        }

        paused.AdvanceIfStepEnding();
        EXPECT_EQ(paused.GetText(), expected.afterPause);
        float brightest = 0;
        for (double passed = 0; passed < 2 && paused.GetText() == "A"; passed += kStep)
        {
            paused.Update(passed, kStep);
            brightest = std::max(brightest, paused.GetHintAlpha());
        }
        if (expected.afterPause == "A")
        {
            EXPECT_GT(brightest, 0.95f) << "The hint was cut off";
        }

        Save(saved);
        EXPECT_EQ(saved.GetText(), "B");
    }
}

TEST_F(TutorialTest, SavingDuringAFadeOutResumesAtTheNextStepWithoutItsWait)
{
    place.Layer("bg").Region("arrow");
    const CPlaceObjectNode& arrow = LoadPlace().GetObject("arrow");
    const std::string steps = "<step text_id='A' show_place_object='test.place:bg:arrow'/>"
                              "<step text_id='B' wait_for_coins_window='yes' delay_before_show='2'/>";
    Tutorial played = Load(steps);
    Run(played, 0.75);
    const std::vector<uint8_t> saved = Save(played);
    EXPECT_TRUE(arrow.IsHidden());
    ASSERT_EQ(saved.size(), 30u);
    EXPECT_THAT(std::span(saved).subspan(14), testing::ElementsAre(0, 0, 0, 0, 0x40, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0));

    Tutorial resumed = Load(steps);
    Restore(resumed, saved);
    EXPECT_EQ(resumed.GetText(), "B");
    EXPECT_FALSE(resumed.IsWaitingForCoinsWindow());

    ExpectSurvivesDamage(saved, [&](std::span<const uint8_t> bytes) {
        Tutorial tutorial = resumed;
        Restore(tutorial, bytes);
        Run(tutorial, 0.1);
    });
    Tutorial other = Load("<step/>");
    EXPECT_THAT([&] { Restore(other, saved); }, ThrowsWith("does not match"));
}

TEST_F(TutorialTest, ASaveWithAPartPastTheLastLoadsAsAFinishedTutorial)
{
    Tutorial played = Load("<step text_id='A'/>");
    std::vector<uint8_t> saved = Save(played);
    // The current part's index stands just before the last byte.
    constexpr int32_t kPastTheLast = 4;
    std::memcpy(saved.data() + saved.size() - 5, &kPastTheLast, sizeof kPastTheLast);
    Tutorial resumed = Load("<step text_id='A'/>");
    Restore(resumed, saved);
    Run(resumed, 0.5);
    EXPECT_FALSE(resumed.IsActive());
    EXPECT_TRUE(resumed.IsClickAllowed("lamp"));
}
} // namespace
