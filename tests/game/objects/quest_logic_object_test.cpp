#include "game/objects/quest_logic_object.h"

#include "engine/reflection/registration.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/objects/quest_object_classes.h"
#include "game/objects/quest_skip_button_object.h"
#include "sdk/place/place_object_node.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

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

/// A skip button over (700, 500) to (860, 548) whose charged face is red and whose uncharged face is blue.
class SkipButtonLookTest : public ChapterTest
{
protected:
    static constexpr const char* kSprites = "spr/chapter3/skip.spr";
    static constexpr uint32_t kCharged = Engine::PackRGBA(255, 0, 0, 255);
    static constexpr uint32_t kUncharged = Engine::PackRGBA(0, 0, 255, 255);
    static constexpr Engine::CRect kBox{700, 500, 860, 548};

    SkipButtonLookTest()
    {
        hall.place.Layer("bg").Sprite("skip", kSprites, "skip").Box(kBox.left, kBox.top, kBox.Width(), kBox.Height());
        logic.Object(hall.Reference("skip")).Set("Class", "CQuestSkipButtonObject");
    }
    void AlterPackage(AlteredPackage& package) override
    {
        Authoring::CSpriteFileWriter writer;
        for (const uint32_t color : {kCharged, kCharged, kCharged, kUncharged})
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
        if (empty[i] == nearlyFull[i] && empty[i] != kCharged && empty[i] != kUncharged)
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
