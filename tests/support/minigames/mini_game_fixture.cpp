#include "tests/support/minigames/mini_game_fixture.h"

#include "engine/core/color.h"
#include "engine/core/exception.h"
#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"
#include "game/common/puzzle_button.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "sdk/place/place_resource_holder.h"
#include "tests/support/chapter/test_chapter.h"
#include "tests/support/graphics/pictures.h"

using namespace Engine;

namespace Testing
{
namespace
{

constexpr const char* kPackageName = "DuskWeave.pak";
/// Wide enough for the middle of the screen at any size.
constexpr CRect kTable{300, 200, 724, 500};
constexpr CRect kPrize{20, 100, 80, 160};
/// Seconds for the chapter to fade in, or to take a result.
constexpr double kSettlingTime = 3;

/// Games look for their particles in the folder of the chapter being played, which here is always the first.
void LendParticlesToFirstChapter(AlteredPackage& package)
{
    for (const auto& [name, bytes] : package.files)
    {
        const size_t fileName = name.find("/minigame-");
        if (name.starts_with("glim/chapter") && fileName != std::string::npos)
            package.files.try_emplace("glim/chapter3" + name.substr(fileName), bytes);
    }
}

} // namespace

MiniGameTest::MiniGameTest() : package(GameRunner::GetGameFolder() + "/" + kPackageName) {}

void MiniGameTest::WriteChapter(const MiniGameSetup& setup)
{
    TestChapter chapter;
    const Authoring::CLogicNode block =
        chapter.logic.MiniGame("puzzle", setup.className, setup.placeFile, setup.menuPlaceFile);
    // The second option of a mini-game's block allows skipping.
    using LogicSDK::ActionObjectFlag;
    const Flags<ActionObjectFlag> options{ActionObjectFlag::Enabled, ActionObjectFlag::SecondOption};
    block.Set(LogicSDK::PropertyName::kActionObjectFlags, LogicSDK::AsFlags(options));
    if (!setup.glimFile.empty())
        block.Set("GlimFile", setup.glimFile);
    if (!setup.stringParam.empty())
        block.Set("MiniGameStringParam", setup.stringParam);
    if (setup.intParam)
        block.Set("MiniGameIntParam", *setup.intParam);
    if (!setup.hintTextID.empty())
        block.Set("HintTextLocaleID", LocaleStringRef{CString(setup.hintTextID)});

    chapter.logic.Click(chapter.Hall().Object("table", kTable, Paint::Blue)).Play(block);
    block.Show(chapter.Hall().Object("prize", kPrize, Paint::Green).Hidden().Inactive());
    m_roomFile = chapter.Hall().Path();
    chapter.WriteInto(package);
}

void MiniGameTest::Open(const MiniGameSetup& setup, std::string_view settings, std::string_view graphics)
{
    WriteChapter(setup);
    LendParticlesToFirstChapter(package);
    std::filesystem::remove(game.Folder().Path(kPackageName));
    package.Save(game.Folder().Path(kPackageName));

    game.Start(FormatString("move_to_game='1' debug_dont_load_state='1' %s", settings), graphics);
    game.Run(kSettlingTime, MiniGamePlayer::kLongTick);
    Reopen(setup.seed);
}

void MiniGameTest::Reopen(uint32_t seed)
{
    const CPoint screen = game.App().GetGraphics().GetSize();
    game.MoveMouse({screen.x / 2, screen.y / 2});
    CRandom::Instance().Seed(seed);
    CSimpleRandom::Instance().Seed(seed);
    game.PressButton();
    game.ReleaseButton();
    player.WaitUntilOpen();
}

bool MiniGameTest::IsPrizeShown() const
{
    return !MakeRef<PlaceResourceHolder>(game.App().GetGraphics())->Load(m_roomFile)->GetObject("prize").IsHidden();
}

Outcome MiniGameTest::Finish()
{
    EXPECT_FALSE(IsPrizeShown()) << "The block fired before its game had ended";
    Outcome outcome = Outcome::Closed;
    player.WaitUntil([&] {
        if (player.IsRunning() && player.Game().IsCompleted())
            outcome = player.Game().IsSkipped() ? Outcome::Skipped : Outcome::Won;
        return !player.IsRunning();
    });
    game.Run(kSettlingTime, MiniGamePlayer::kLongTick);
    EXPECT_EQ(IsPrizeShown(), outcome != Outcome::Closed);
    return outcome;
}

void MiniGameTest::ExpectCloseAndSkipToWork()
{
    player.ClickMenu(CMiniGameMenuDlg::kCloseID);
    EXPECT_EQ(Finish(), Outcome::Closed);

    Reopen();
    const auto& skip = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
    EXPECT_TRUE(game.RunUntil([&] { return skip.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    game.Draw();
    EXPECT_EQ(Finish(), Outcome::Skipped);
}

double MiniGameTest::SkipAndTimeTheBoardLeftWithoutItsCaption()
{
    const auto& skip = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
    EXPECT_TRUE(game.RunUntil([&] { return skip.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    EXPECT_TRUE(player.Game().IsSkipped());
    constexpr double kStep = 0.05;
    bool shown = false;
    double withoutCaption = 0;
    for (double waited = 0; player.IsRunning() && waited < 10; waited += kStep)
    {
        player.Wait(kStep);
        if (!player.IsRunning())
            break;
        const MiniGameBase& frame = player.Game();
        shown = shown || frame.GetCaptionAlpha() == 1;
        if (shown && frame.GetFrameAlpha() > 0 && frame.GetCaptionAlpha() < 1)
            withoutCaption += kStep;
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(player.IsRunning());
    return withoutCaption;
}

GameRunner::Picture MiniGameTest::Look(std::string_view name)
{
    GameRunner::Picture picture = game.Screenshot();
    if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
        SavePng(picture, std::string(folder) + "/" + std::string(name) + ".png");
    return picture;
}

int MiniGameTest::MedianRedness(const GameRunner::Picture& picture, const std::vector<CPoint>& points) const
{
    if (points.empty())
        throw CException("No points to measure the red of");
    std::vector<int> redness;
    for (const CPoint point : points)
    {
        const CPoint at = player.Game().GetOrigin() + point;
        const uint32_t pixel = picture.At(at.x, at.y);
        redness.push_back(int(RedOf(pixel)) - (int(GreenOf(pixel)) + int(BlueOf(pixel))) / 2);
    }
    std::ranges::nth_element(redness, redness.begin() + std::ssize(redness) / 2);
    return redness[redness.size() / 2];
}

void MiniGameTest::EditPlace(const std::string& path, const std::function<void(Authoring::CPlaceWriter&)>& edit)
{
    FileBytes& bytes = package.files.at(path);
    Authoring::CPlaceWriter place(bytes);
    edit(place);
    bytes = place.ToBytes();
}

void MiniGameTest::ShortenLayer(const std::string& path, std::string_view layer, size_t objectsLeft)
{
    EditPlace(path, [&](Authoring::CPlaceWriter& place) {
        const auto& objects = place.Layer(layer).Get().GetObjects();
        while (objects.size() > objectsLeft)
            objects.back()->Detach();
    });
}

void MiniGameTest::Tune(const std::string& key, const std::string& value)
{
    FileBytes& bytes = package.files.at("xml/game.xml");
    std::string text(bytes.begin(), bytes.end());
    const size_t attribute = text.find(" " + key + "=\"");
    ASSERT_NE(attribute, std::string::npos) << key;
    const size_t start = text.find('"', attribute) + 1;
    text.replace(start, text.find('"', start) - start, value);
    bytes.assign(text.begin(), text.end());
}

} // namespace Testing
