#include "game/objects/quest_logic_object.h"

#include "engine/controls/base_control.h"
#include "engine/reflection/registration.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/common/caption_plate.h"
#include "game/objects/quest_object_classes.h"
#include "game/objects/quest_skip_button_object.h"
#include "sdk/place/place_object_node.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace Testing;

namespace
{

/// Opens to a click on its keyhole.
class CKeyholeLock final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler&) override
    {
        m_keyhole = GetObjectOfProperty("CustomParamMain1").GetBounds();
        FindSkipButton();
    }
    void OnQuestObjectEvent(const QuestObjectEvent&) override {}
    bool Update(double time, double step) override
    {
        CQuestLogicObject::Update(time, step);
        if (IsClicked() && m_keyhole.Contains(GetCursor()))
            SetSolved();
        return IsSolved();
    }
    bool GetHint(int priority, HintTargets& targets, bool) override
    {
        targets.push_back(HintAtPoint(priority, m_keyhole.Center(), nullptr));
        return true;
    }
    bool IsSolvedBySkip() const override { return false; }
    bool IsSolvedBySkipButton() const override { return true; }

private:
    Engine::CRectF m_keyhole;
};

class LockTest : public ChapterTest
{
protected:
    LockTest()
    {
        Engine::Reflection::RegisterOnce([] {
            RegisterQuestObjectClasses();
            Engine::Reflection::Class<CKeyholeLock>("CKeyholeLock")
                .Base<CQuestLogicObject>()
                .Constructor<CPartGame*, LogicSDK::CLogicBlock*>("pPartGame", "pActionObjectBlock");
        });
        hall.Object("keyhole", {300, 300, 340, 340}).Inactive();
        lock.Set("CustomParamMain1", hall.Reference("keyhole"));
        lock.Show(hall.Object("treasure", {600, 300, 640, 340}).Hidden());
        logic.Start().Trigger(lock);
        logic.Click(skip).Deactivate(lock);
    }

    std::string ErrorOfStart()
    {
        try
        {
            Start();
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
        return {};
    }

    Authoring::CLogicNode lock = logic.Lock("safe", "CKeyholeLock", hall.Path());
    Authoring::CLogicNode skip = hall.Object("skip", {800, 500, 840, 540}).Set("Class", "CQuestSkipButtonObject");
};

TEST_F(LockTest, ItReadsTheMouseAndItsHintMarksAPoint)
{
    Start();
    player.ClickAt(player.OnScreen({400, 320}));
    player.Press(HudControl::Hint);
    EXPECT_FALSE(player.Sees("treasure"));
    EXPECT_EQ(player.Chapter().GetCurrentLocation()->GetHintIndicators().GetAll().at(0).position,
              Engine::CVector2(320, 320));
    EXPECT_LT(player.Chapter().GetHints().charge, 0.1f);

    player.ClickAt(player.OnScreen({320, 320}));
    player.Settle();
    EXPECT_TRUE(player.Sees("treasure"));
}

TEST_F(LockTest, ItsTimeRunsOnlyInItsRoomAndOnceOpenedItStaysInViewUntilThePlayerLeaves)
{
    lock.Set("DontDestroyWhenDoneUntilExitFromLocation", true);
    logic.Click(hall.Object("door", {900, 300, 960, 340})).MoveTo(chapter.AddRoom("attic", Paint::Blue).Block());
    Start();
    const CLocation& room = *player.Chapter().GetCurrentLocation();
    const Engine::CRefPointer<CQuestLogicObject> safe(room.GetLogicObject());
    ASSERT_TRUE(safe);
    player.Wait(0.5);
    player.Click("door");
    ASSERT_EQ(player.Location(), "attic");
    const double timeOnLeaving = safe->GetElapsed();
    EXPECT_GT(timeOnLeaving, 0.4);
    player.Wait(2);
    EXPECT_EQ(safe->GetElapsed(), timeOnLeaving) << "A lock in another room is not stepped";

    player.TravelTo("hall");
    player.ClickAt(player.OnScreen({320, 320}));
    player.Settle();
    ASSERT_TRUE(player.Sees("treasure"));
    EXPECT_EQ(room.GetLogicObject(), nullptr);
    EXPECT_EQ(room.GetKeptLogicObject(), safe.Get()) << "Opened, it stays in view";
    EXPECT_GT(safe->GetElapsed(), timeOnLeaving);

    player.Click("door");
    player.Settle();
    EXPECT_EQ(room.GetKeptLogicObject(), nullptr) << "Gone once the player has left";
}

TEST_F(LockTest, AutomaticPlayClicksWhereTheLockSays)
{
    Start();
    game.SwitchFullAutoOn();
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("treasure"); }, 3));
}

TEST_F(LockTest, TheSkipButtonRefusesUntilChargedAndKeepsItsChargeInASave)
{
    Start();
    const float chargeTime = player.Chapter().GetSettings().GetFloat("hint_charge_time");
    player.Wait(chargeTime * 0.6);
    player.Click("skip");
    EXPECT_FALSE(player.Sees("treasure"));

    Start();
    player.Wait(chargeTime * 0.4);
    player.Click("skip");
    EXPECT_TRUE(player.Sees("treasure"));
}

struct EarlySkip
{
    double wait;
    const char* says;
};

class EarlySkipTest : public LockTest, public testing::WithParamInterface<EarlySkip>
{
};

// Worked from a charge time of 20 seconds, in whole seconds rounded up.
TEST_P(EarlySkipTest, ASkipClickedWhileItFillsSaysHowLongItHasToGo)
{
    Start();
    ASSERT_EQ(player.Chapter().GetSettings().GetFloat("hint_charge_time"), 20.0f);
    player.Wait(GetParam().wait);
    player.Click("skip");
    const Engine::Controls::CBaseControl& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    EXPECT_TRUE(line.IsVisible());
    EXPECT_EQ(std::string(line.GetText().c_str()), GetParam().says);
    EXPECT_FALSE(player.Sees("treasure"));
}

INSTANTIATE_TEST_SUITE_P(Charges, EarlySkipTest,
                         testing::Values(EarlySkip{0.5, "The Skip is still filling: ready in 20 seconds."},
                                         EarlySkip{11.5, "The Skip is still filling: ready in 9 seconds."},
                                         EarlySkip{19.5, "The Skip is still filling: ready in a second."}));

struct CountedSkip
{
    double after;
    /// Null once the words have gone.
    const char* says;
};

class CountedSkipTest : public LockTest, public testing::WithParamInterface<CountedSkip>
{
};

// Clicked at half a second, the words count down while they stand, and go when they would have gone uncounted: they
// stand 4.6 seconds, as nine words take to read, and fade out over one more.
TEST_P(CountedSkipTest, TheSkipsEarlyWordsCountDownWhileTheyStand)
{
    Start();
    const CMessageLine& messages = player.Chapter().GetMessageLine();
    const Engine::Controls::CBaseControl& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    player.Wait(0.5);
    player.Click("skip");
    player.Wait(GetParam().after);
    if (GetParam().says)
    {
        EXPECT_EQ(std::string(line.GetText().c_str()), GetParam().says);
    }
    EXPECT_EQ(messages.IsShowing(), GetParam().says != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Counts, CountedSkipTest,
                         testing::Values(CountedSkip{1, "The Skip is still filling: ready in 19 seconds."},
                                         CountedSkip{3, "The Skip is still filling: ready in 17 seconds."},
                                         CountedSkip{6, nullptr}));

struct SecondEarlySkip
{
    double after;
    const char* says;
};

class SecondEarlySkipTest : public LockTest, public testing::WithParamInterface<SecondEarlySkip>
{
};

// Clicked first at half a second, then again while the words stand or while they fade out: the number is brought up
// to date, and the line neither fades in again nor dims.
TEST_P(SecondEarlySkipTest, ASecondEarlyClickKeepsTheLineUp)
{
    Start();
    const Engine::Controls::CBaseControl& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    player.Wait(0.5);
    player.Click("skip");
    player.Wait(GetParam().after);
    const float before = line.GetColor().a;
    ASSERT_GT(before, 0.0f);
    player.Click("skip");
    EXPECT_EQ(std::string(line.GetText().c_str()), GetParam().says);
    float lowest = line.GetColor().a;
    player.WaitUntil(
        [&] {
            lowest = std::min(lowest, line.GetColor().a);
            return false;
        },
        0.5);
    EXPECT_GE(lowest, before);
}

INSTANTIATE_TEST_SUITE_P(Clicks, SecondEarlySkipTest,
                         testing::Values(SecondEarlySkip{2, "The Skip is still filling: ready in 18 seconds."},
                                         SecondEarlySkip{5, "The Skip is still filling: ready in 15 seconds."}));

struct FilledSkip
{
    const char* since;
};

class FilledSkipTest : public LockTest, public testing::WithParamInterface<FilledSkip>
{
};

// "Ready in a second" goes once the Skip has filled, rather than standing for as long as its words take to read; a
// message that has taken the line since stays.
TEST_P(FilledSkipTest, TheSkipsWordsGoOnceItHasFilled)
{
    Start();
    const Engine::Controls::CBaseControl& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    player.Wait(19.5);
    player.Click("skip");
    if (GetParam().since)
        player.Chapter().GetMessageLine().ShowMessage(GetParam().since);
    player.Wait(2);
    EXPECT_EQ(line.IsVisible(), GetParam().since != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lines, FilledSkipTest,
                         testing::Values(FilledSkip{nullptr}, FilledSkip{"The ink is still wet."}));

/// The keyhole lock, opened in a close-up or in the room.
class LockPraiseTest : public LockTest
{
protected:
    /// What the plate of the won lock says while any of it shows.
    std::string Praise() const
    {
        const CLockPraise& praise = player.Chapter().GetLockPraise();
        return praise.GetAlpha() > 0 ? praise.GetText().c_str() : "";
    }

    /// What the plate said at the end of the first frame in which the lock was won.
    std::string PraiseAtTheWin()
    {
        const CLocation& room = *player.Chapter().GetCurrentLocation();
        const Engine::CRefPointer<CQuestLogicObject> safe(room.GetLogicObject());
        std::optional<std::string> said;
        game.SetAfterTick([&] {
            if (!said && safe->IsSolved())
                said = Praise();
        });
        player.ClickAt(player.OnScreen(keyhole));
        player.WaitUntil([&] { return said.has_value(); }, 1);
        game.SetAfterTick({});
        return said.value_or("not won");
    }

    static constexpr const char* kPraise = "Beautifully done!";
    static constexpr Engine::CRect kWindow{300, 150, 700, 500};
    TestRoom& vault = chapter.AddCloseUp("vault", hall, kWindow, Paint::Green);
    Engine::CPoint keyhole{320, 320};
};

/// The same lock in the close-up "vault", which a door of the hall opens.
class CloseUpPraiseTest : public LockPraiseTest
{
protected:
    CloseUpPraiseTest()
    {
        vault.Object("vault_keyhole", {320, 170, 360, 210}).Inactive();
        vault.Picture("skip", {620, 450, 680, 490});
        lock.Set("PlaceFile", Engine::PlaceFileRef{vault.Path()})
            .Set("CustomParamMain1", vault.Reference("vault_keyhole"));
        logic.Click(hall.Object("door", {900, 300, 960, 340})).MoveTo(vault.Block());
        keyhole = {340, 190};
    }

    void EnterTheVault()
    {
        player.Click("door");
        player.Settle();
        ASSERT_EQ(player.Location(), "vault");
    }
};

// Praised from the frame of the winning click, the close-up's lock has its plate in the middle of the close-up and
// within it, for as long as the story waits after a win; then the plate goes, and what it covered shows again.
TEST_F(CloseUpPraiseTest, ACloseUpsLockIsPraisedOverItFromTheWinForAsLongAsTheStoryWaits)
{
    Start();
    EnterTheVault();
    const Engine::CPoint middle(500, 325);
    const uint32_t bare = ColorAt(middle);

    EXPECT_EQ(PraiseAtTheWin(), kPraise);
    player.Wait(1);
    EXPECT_NE(ColorAt(middle), bare);
    const Engine::CRectF plate = player.Chapter().GetLockPraise().GetPlateRect();
    const Engine::CVector2 topLeft = player.OnScreen(kWindow.TopLeft()).ToVector2();
    const Engine::CRectF window =
        Engine::CRectF::FromPoints(topLeft, player.OnScreen(kWindow.BottomRight()).ToVector2());
    EXPECT_TRUE(plate.left > window.left && plate.right < window.right && plate.top > window.top &&
                plate.bottom < window.bottom)
        << plate.left << " " << plate.top << " " << plate.right << " " << plate.bottom;
    player.Wait(1.5);
    EXPECT_EQ(Praise(), kPraise);
    player.Wait(1.1);
    EXPECT_EQ(Praise(), "");
    EXPECT_EQ(ColorAt(middle), bare);
}

namespace
{

/// Where the close-up's point "caption" stands, on what screen, and whether it is far enough inside the frame for the
/// plate to stand right on it.
struct CaptionPointCase
{
    Engine::CVector2 point;
    Engine::CPoint window;
    bool onPoint;
};

class CloseUpCaptionPointTest : public CloseUpPraiseTest, public testing::WithParamInterface<CaptionPointCase>
{
};

} // namespace

// The plate stands on the close-up's point, or as near to it as keeps it within the frame, and it is drawn as large as
// the close-up is.
TEST_P(CloseUpCaptionPointTest, ThePlateStandsOnThePointWithinTheFrameAsLargeAsTheCloseUp)
{
    const CaptionPointCase& each = GetParam();
    vault.place.Layer("marks").Point("caption", each.point.x, each.point.y);
    windowSize = each.window;
    Start();
    EnterTheVault();
    EXPECT_EQ(PraiseAtTheWin(), kPraise);
    player.Wait(1);

    const Engine::CRectF plate = player.Chapter().GetLockPraise().GetPlateRect();
    const Engine::CVector2 topLeft = player.OnScreen(kWindow.TopLeft()).ToVector2();
    const Engine::CRectF window =
        Engine::CRectF::FromPoints(topLeft, player.OnScreen(kWindow.BottomRight()).ToVector2());
    // To a pixel: the frame's corners are rounded on the screen.
    EXPECT_TRUE(plate.left > window.left - 1 && plate.right < window.right + 1 && plate.top > window.top - 1 &&
                plate.bottom < window.bottom + 1)
        << plate.left << " " << plate.top << " " << plate.right << " " << plate.bottom << " in " << window.left << " "
        << window.top << " " << window.right << " " << window.bottom;
    if (each.onPoint)
    {
        const Engine::CVector2 point = player.OnScreen(Engine::CPoint::FromVector2(each.point)).ToVector2();
        EXPECT_NEAR(plate.Center().x, point.x, 2);
        EXPECT_NEAR(plate.Center().y, point.y, 2);
    }
    const float zoom = window.Width() / static_cast<float>(kWindow.Width());
    const ChapterResources& resources = player.Chapter().GetResources();
    const Engine::CRectF plain =
        CaptionPlate{player.Chapter().GetGraphics(), resources.fonts.large}.Measure(kPraise, {0, 0}, 1000);
    EXPECT_NEAR(plate.Width(), plain.Width() * zoom, 2);
    EXPECT_NEAR(plate.Height(), plain.Height() * zoom, 2);
}

INSTANTIATE_TEST_SUITE_P(Points, CloseUpCaptionPointTest,
                         testing::Values(CaptionPointCase{{500, 220}, {1024, 768}, true},
                                         CaptionPointCase{{690, 220}, {1024, 768}, false},
                                         CaptionPointCase{{500, 220}, {1680, 1050}, true},
                                         CaptionPointCase{{310, 495}, {1680, 1050}, false}));

// A plate that has only just been put up stands through an update that takes no time, and is said to its end.
TEST_F(LockPraiseTest, APlateJustPutUpOutlastsAnUpdateThatTakesNoTime)
{
    Start();
    CLockPraise& praise = player.Chapter().GetLockPraise();
    const CLocation& room = *player.Chapter().GetCurrentLocation();
    praise.Praise(room, *room.GetLogicObject());
    praise.Update(0);
    EXPECT_EQ(praise.GetText(), kPraise);
    player.Wait(1);
    EXPECT_EQ(Praise(), kPraise);
}

// A lock in a room closes nothing: its plate stands as long, and then goes.
TEST_F(LockPraiseTest, ARoomsLockIsPraisedFromTheWinForAsLongAsTheStoryWaits)
{
    Start();
    EXPECT_EQ(PraiseAtTheWin(), kPraise);
    player.Wait(2.5);
    EXPECT_EQ(Praise(), kPraise);
    player.Wait(1.1);
    EXPECT_EQ(Praise(), "");
}

// Won in the middle of a rub or a drag, the plate stands whole while the button is held, and for its whole time from
// the release.
TEST_F(LockPraiseTest, APressHeldThroughTheWinKeepsThePlateUntilTheRelease)
{
    Start();
    const Engine::CRefPointer<CQuestLogicObject> safe(player.Chapter().GetCurrentLocation()->GetLogicObject());
    player.PointAt(player.OnScreen(keyhole));
    player.PressButton();
    ASSERT_TRUE(player.WaitUntil([&] { return safe->IsSolved(); }, 1));
    player.Wait(4);
    EXPECT_EQ(player.Chapter().GetLockPraise().GetAlpha(), 1.0f);
    player.ReleaseButton();
    player.Wait(2.5);
    EXPECT_EQ(Praise(), kPraise);
    player.Wait(1.1);
    EXPECT_EQ(Praise(), "");
}

// Left before then, the close-up takes its plate with it as it fades.
TEST_F(CloseUpPraiseTest, ThePlateGoesWithTheCloseUpThatIsLeft)
{
    Start();
    EnterTheVault();
    EXPECT_EQ(PraiseAtTheWin(), kPraise);
    player.Wait(0.6);
    player.ClickAt(player.OnScreen({100, 100}));
    const CLocationChange& change = player.Chapter().GetLocationChange();
    ASSERT_TRUE(player.WaitUntil([&] { return change.IsLocationTransitionRunning() && change.GetFade() < 0.5f; }, 2));
    EXPECT_EQ(Praise(), kPraise);
    EXPECT_LE(player.Chapter().GetLockPraise().GetAlpha(), change.GetFade());
    player.Settle();
    EXPECT_EQ(player.Location(), "hall");
    EXPECT_EQ(Praise(), "");
}

// A skipped lock was not solved by the player: it says what a skipped puzzle's frame says.
TEST_F(LockPraiseTest, ASkippedLockIsNotPraised)
{
    Start();
    WaitForTheSkipButtonToCharge();
    player.Click("skip");
    player.Wait(0.5);
    ASSERT_TRUE(player.Sees("treasure"));
    EXPECT_EQ(Praise(), game.App().GetString("MINIGAME_PUZZLE_SKIP").c_str());
}

/// A skip button over (700, 500) to (860, 548) whose charged face is red, whose uncharged face is blue, and whose
/// charge fills in green.
class SkipButtonLookTest : public ChapterTest
{
protected:
    static constexpr const char* kSprites = "spr/chapter3/skip.spr";
    static constexpr uint32_t kCharged = Engine::PackRGBA(255, 0, 0, 255);
    static constexpr uint32_t kUncharged = Engine::PackRGBA(0, 0, 255, 255);
    static constexpr uint32_t kCharging = Engine::PackRGBA(0, 255, 0, 255);
    static constexpr Engine::CRect kBox{700, 500, 860, 548};

    SkipButtonLookTest()
    {
        hall.place.Layer("bg").Sprite("skip", kSprites, "skip").Box(kBox.left, kBox.top, kBox.Width(), kBox.Height());
        logic.Object(hall.Reference("skip")).Set("Class", "CQuestSkipButtonObject");
    }
    void AlterPackage(AlteredPackage& package) override
    {
        Authoring::CSpriteFileWriter writer;
        for (const uint32_t color : {kCharged, kCharged, kCharged, kUncharged, kCharging})
            writer.AddFrame("skip", Engine::Graphics::CBitmapData(kBox.Width(), kBox.Height(), color));
        package.files[kSprites] = writer.ToBytes();
    }

    /// The button's pixels, row by row, with its charge at that.
    std::vector<uint32_t> Button(float charge)
    {
        dynamic_cast<CQuestSkipButtonObject&>(player.Object("skip")).charge = charge;
        return ColorsIn(kBox);
    }
};

// While it charges its caption is darker than when it is ready, and solid: wherever the front of the charge stands,
// no letter is half lit by the face behind it.
TEST_F(SkipButtonLookTest, AChargingCaptionIsDarkAndTheSameOverBothFaces)
{
    Start();
    const std::vector<uint32_t> empty = Button(0);
    const std::vector<uint32_t> nearlyFull = Button(0.999f);
    const std::vector<uint32_t> ready = Button(1);

    // The letters' own pixels: the same over the blue and over the red.
    std::vector<size_t> letters;
    for (size_t i = 0; i < empty.size(); ++i)
    {
        if (empty[i] == nearlyFull[i] && empty[i] != kCharging && empty[i] != kUncharged)
            letters.push_back(i);
    }
    ASSERT_GT(letters.size(), 50u) << "the charging caption lets the faces show through";

    const auto brightness = [](uint32_t pixel) {
        return Engine::RedOf(pixel) + Engine::GreenOf(pixel) + Engine::BlueOf(pixel);
    };
    for (const float charge : {0.3f, 0.45f, 0.55f, 0.7f})
    {
        const std::vector<uint32_t> charging = Button(charge);
        for (const size_t i : letters)
        {
            ASSERT_EQ(charging[i], empty[i]) << charge << " at " << i;
            ASSERT_LT(brightness(charging[i]), brightness(ready[i])) << charge << " at " << i;
        }
    }
}

// Half charged, it is half filled, and not with its lit face: a lit half read as a button that takes the click.
TEST_F(SkipButtonLookTest, AChargingButtonFillsInItsChargingFrameAndOnlyAReadyOneLooksLit)
{
    Start();
    const auto count = [](const std::vector<uint32_t>& pixels, uint32_t color) {
        return std::ranges::count(pixels, color);
    };
    const std::vector<uint32_t> half = Button(0.5f);
    EXPECT_EQ(count(half, kCharged), 0);
    EXPECT_GT(count(half, kCharging), static_cast<std::ptrdiff_t>(half.size() / 4));
    EXPECT_GT(count(half, kUncharged), static_cast<std::ptrdiff_t>(half.size() / 4));
    const std::vector<uint32_t> ready = Button(1);
    EXPECT_GT(count(ready, kCharged), static_cast<std::ptrdiff_t>(ready.size() / 2));
    EXPECT_EQ(count(ready, kCharging), 0);
}

// A skip button that the story shows or hides with a fade fades whole, its caption and its charge too: a bright
// caption on a fading button read as a button still to be pressed.
TEST_F(SkipButtonLookTest, AFadingButtonFadesItsCaptionWithIt)
{
    Start();
    PlaceSDK::CPlaceObject& object = player.Object("skip").GetPlaceObject().GetObject();
    const auto brightness = [](uint32_t pixel) {
        return Engine::RedOf(pixel) + Engine::GreenOf(pixel) + Engine::BlueOf(pixel);
    };
    for (const float charge : {0.5f, 1.0f})
    {
        object.SetColor(Engine::CColor(1, 1, 1, 1));
        const std::vector<uint32_t> shown = Button(charge);
        object.SetColor(Engine::CColor(1, 1, 1, 0.25f));
        const std::vector<uint32_t> fading = Button(charge);
        size_t letters = 0;
        size_t faded = 0;
        for (size_t i = 0; i < shown.size(); ++i)
        {
            // Brighter than either face: the caption's own pixels.
            if (brightness(shown[i]) <= 300)
                continue;
            ++letters;
            faded += brightness(fading[i]) + 40 < brightness(shown[i]) ? 1 : 0;
        }
        ASSERT_GT(letters, 50u) << charge;
        EXPECT_GT(faded, letters * 3 / 4) << charge;
        // The faces, the charge's two among them, fade too.
        size_t faces = 0;
        size_t fadedFaces = 0;
        for (size_t i = 0; i < shown.size(); ++i)
        {
            if (shown[i] != kCharged && shown[i] != kUncharged)
                continue;
            ++faces;
            fadedFaces += fading[i] != shown[i] ? 1 : 0;
        }
        ASSERT_GT(faces, 1000u) << charge;
        EXPECT_EQ(fadedFaces, faces) << charge;
    }
    object.SetColor(Engine::CColor(1, 1, 1, 1));
}

TEST_F(LockTest, TheHelpButtonOpensABalloon)
{
    hall.Picture("rect", {200, 100, 260, 160});
    hall.Object("help", {700, 500, 740, 540}).Set("Class", "CQuestHelpButtonObject").Set("HelpTextID", "HINT_BACK");
    Start();
    player.Click("help");
    EXPECT_TRUE(player.Chapter().GetNotices().GetMessageBalloon());
}

TEST_F(LockTest, AnObjectWithoutABlockIsRefusedByName)
{
    hall.Picture("stain", {100, 100, 140, 140});
    lock.Set("CustomParamMain1", hall.Reference("stain"));
    EXPECT_THAT(ErrorOfStart(), testing::ContainsRegex("'safe'.*'stain'.*no object block"));
}

TEST_F(LockTest, AnObjectOfAnotherClassIsRefusedByName)
{
    skip.Set("Class", "CQuestObject");
    EXPECT_THAT(ErrorOfStart(), testing::ContainsRegex("'safe'.*'skip'.*wrong class"));
}

} // namespace
