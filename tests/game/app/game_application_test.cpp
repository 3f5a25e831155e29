#include "engine/controls/controls_manager.h"
#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "game/app/skip_dialog.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "game/common/quest_hint_dlg.h"
#include "game/menus/part_main_menu.h"
#include "platform/cursor.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/graphics/pictures.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing
{
namespace
{
using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kConfigFile = "home/Talmere Games/Dusk Weave - Gilded Frames/DuskWeaveCE.cfg";

TEST(GameApplication, TheEditionDecidesTheChaptersAndTheConfigurationFile)
{
    GameRunner game(Edition::Standard);
    game.Start();
    EXPECT_THAT(game.App().GetChapterOrder(), ElementsAre(2, 3, 1, 0, 4));
    EXPECT_EQ(game.App().GetConfigPath(), game.DataFolder() + "DuskWeave.cfg");
    EXPECT_TRUE(game.App().HasGameCursors());

    game.App().GetProfiles().AddProfile("Wren");
    game.App().StartTestRun(2);
    EXPECT_THAT(game.App().GetChapterOrder(), ElementsAre(0, 3, 1, 2, 4));
    EXPECT_EQ(game.App().GetProfiles().GetCount(), 1);
    EXPECT_EQ(game.App().GetCurrentProfile()->completionFlags.size(), 5u);
}

TEST(GameApplication, FaultyOptionsFailTheStart)
{
    GameRunner game;
    EXPECT_THAT([&] { game.Start("record_demo='1' play_demo='1'"); },
                ThrowsMessage<CException>(HasSubstr("play_demo")));
    EXPECT_THAT([&] { game.Start("low_mem='yes'"); }, ThrowsMessage<CException>(HasSubstr("Can't parse 'yes'")));
}

TEST(GameApplication, NeitherAMissingPackageNorADamagedFileCostsTheProfiles)
{
    GameRunner game;
    game.Start();
    game.App().GetProfiles().AddProfile("Wren");
    game.Stop();
    std::vector<uint8_t> saved = game.Folder().ReadBytes(kConfigFile);

    std::filesystem::rename("DuskWeave.pak", "elsewhere");
    EXPECT_THROW(game.Start(), CException);
    EXPECT_THAT(game.ReadLog(), HasSubstr("DuskWeave.pak"));
    EXPECT_EQ(game.Folder().ReadBytes(kConfigFile), saved);
    std::filesystem::rename("elsewhere", "DuskWeave.pak");

    for (const char* suffix : {".refused", ".refused2"})
    {
        ++saved.at(20);
        game.Folder().Write(kConfigFile, saved);
        game.Start();
        EXPECT_EQ(game.App().GetProfiles().GetCount(), 0);
        game.Stop();
        EXPECT_EQ(game.Folder().ReadBytes(kConfigFile + suffix), saved);
    }
}

/// A start that cannot succeed, and what its box has to say of the cause.
struct FailedStart
{
    std::string_view name;
    /// Changes the game's folder, the current one.
    void (*spoil)();
    std::string_view graphics;
    std::vector<std::string_view> said;
};

/// The packages in the game's folder stand for the built ones; a spoilt one must not write through to them.
void ReplacePackage(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::filesystem::remove(name);
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// A copy of the built package that ends there.
void CutPackage(const std::string& name, std::function<uintmax_t(uintmax_t)> keep)
{
    std::filesystem::remove(name);
    std::filesystem::copy_file(GameRunner::GetGameFolder() + "/" + name, name);
    std::filesystem::resize_file(name, keep(std::filesystem::file_size(name)));
}

const FailedStart kFailedStarts[] = {
    {"MissingPackage",
     [] { std::filesystem::remove("DuskWeave.pak"); },
     "",
     {"The game's package DuskWeave.pak is missing.", "belong side by side in one folder, here ",
      "Can't open 'xml/Locale.xml' for reading"}},
    {"MissingLanguagePackage",
     [] { std::filesystem::remove("DuskWeaveEN.pak"); },
     "",
     {"The game's package DuskWeaveEN.pak is missing.", "Unable to open .spr file 'spr/fonts.spr'"}},
    {"PackageCutInHalf",
     [] { CutPackage("DuskWeave.pak", [](uintmax_t size) { return size / 2; }); },
     "",
     {"The game's package DuskWeave.pak is cut short: it ends before all that it should hold."}},
    {"PackageCutInItsIndex",
     [] { CutPackage("DuskWeave.pak", [](uintmax_t) { return uintmax_t{100}; }); },
     "",
     {"The game's package DuskWeave.pak is cut short"}},
    {"PackageReplaced",
     [] { ReplacePackage("DuskWeave.pak", std::vector<uint8_t>(5000, 'x')); },
     "",
     {"The file DuskWeave.pak is not the game's package: it has been replaced, or its beginning is damaged."}},
    {"WindowWidthNoNumber",
     [] {},
     "window_width='abc'",
     {"The setting window_width in Settings.xml, beside the program in ", "should be a whole number",
      "Can't parse 'abc' as int value"}},
    {"WindowLargerThanTheScreen",
     [] {},
     "fullscreen='Off' window_width='100000' window_height='100000'",
     {"Settings.xml, beside the program in ",
      "asks for a picture of 100000 x 100000 (window_width and window_height), which this screen of ",
      "Unsupported video mode 100000x100000x-1"}},
};

void PrintTo(const FailedStart& start, std::ostream* out)
{
    *out << start.name;
}

class FailedStartTest : public testing::TestWithParam<FailedStart>
{
};

TEST_P(FailedStartTest, NamesTheFileOrTheSettingThatCausedIt)
{
    GameRunner game;
    GetParam().spoil();
    EXPECT_THROW(game.Start("", GetParam().graphics), CException);
    ASSERT_EQ(game.Desktop().errors.size(), 1u);
    // The box is as wide as its longest line.
    std::string text = game.Desktop().errors.front();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.size() <= 72 || line.find(' ') == line.npos) << line;
    std::ranges::replace(text, '\n', ' ');
    for (const std::string_view said : GetParam().said)
        EXPECT_THAT(text, HasSubstr(said));
    EXPECT_THAT(text, HasSubstr(game.Folder().Path()));
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedStartTest, testing::ValuesIn(kFailedStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameApplication, AStartAfterAFailedOneBlamesNoPackage)
{
    GameRunner game;
    std::filesystem::rename("DuskWeave.pak", "elsewhere");
    EXPECT_THROW(game.Start(), CException);
    std::filesystem::rename("elsewhere", "DuskWeave.pak");
    game.Desktop().errors.clear();
    EXPECT_THROW(game.Start("", "window_width='abc'"), CException);
    ASSERT_EQ(game.Desktop().errors.size(), 1u);
    EXPECT_THAT(game.Desktop().errors.front(), testing::Not(HasSubstr("package")));
}

TEST(GameApplication, AfterAltEnterClicksStillLand)
{
    GameRunner game;
    game.Start("move_to_video='1'");
    game.Run(3, 0.1);
    game.Events().Post(Platform::Event::Kind::AltEnter);
    game.Tick();

    const Graphics::CGraphics& graphics = game.App().GetGraphics();
    EXPECT_TRUE(graphics.IsFullscreen());
    EXPECT_EQ(game.App().GetControlsManager().GetDesktop()->GetRect().Size(), graphics.GetSize());
    game.Draw();
    game.ClickControl(CPartVideoMenuDlg::kSkip);
    EXPECT_TRUE(game.RunUntilScreen<CPartMainMenu>(1.2));
}

TEST(GameApplication, ThePaintedPointerStandsInForTheSystemsAlsoAfterARestart)
{
    constexpr CPoint kPointer{20, 20};
    constexpr CPoint kInsideTheArrow{23, 30};
    GameRunner game;
    const auto startOnBlackAndLook = [&] {
        game.Start("move_to_scroller='1'");
        game.MoveMouse(kPointer);
        game.Tick();
        return game.Screenshot().At(kInsideTheArrow.x, kInsideTheArrow.y);
    };
    const auto black = startOnBlackAndLook();
    EXPECT_TRUE(Platform::IsSystemCursorShown());

    game.App().GetConfigFile().GetOptions().customCursor = true;
    EXPECT_NE(startOnBlackAndLook(), black);
    EXPECT_FALSE(Platform::IsSystemCursorShown());
}

TEST(GameApplication, TheLoadingScreenFadesAndItsBarGrows)
{
    EXPECT_FLOAT_EQ(LoadingDisplay::GetOverlayOpacity(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(LoadingDisplay::GetOverlayOpacity(0.5f), 0.0f);
    EXPECT_NEAR(LoadingDisplay::GetOverlayOpacity(0.925f), 0.25f, 1e-5);

    GameRunner game;
    game.Start();
    std::vector<bool> middleIsGold;
    game.SetDrawing(true, [&](const auto& frame) { middleIsGold.push_back(RedOf(frame.At(512, 666)) > 128); });
    for (const int done : {4, 6})
        game.App().DrawLoadingProgress(10, done);
    EXPECT_THAT(middleIsGold, ElementsAre(false, true));
}

TEST(GameApplication, FullAutoNeedsTheDebugKeys)
{
    GameRunner game;
    game.Start();
    game.PressKey(Platform::VirtualKeyOf('L'));
    EXPECT_FALSE(game.App().IsFullAuto());
    game.SwitchFullAutoOn();
    EXPECT_TRUE(game.App().IsFullAuto());
    game.PressKey(Platform::VirtualKey::Apostrophe);
    EXPECT_FALSE(game.App().IsFullAuto());
}

TEST(GameApplication, ASaveOutlastsAnUnplayedVisitAndADamagedOneStartsTheChapterAfresh)
{
    GameRunner game;
    const auto save = [&]() -> CMemoryStream& { return game.App().GetCurrentProfile()->storySave; };
    game.Start("move_to_game='1' move_to_game_chapter='-4'");
    game.Run(20, 0.1);
    game.App().SaveGameState();

    game.Start("move_to_game='1'");
    std::vector<uint8_t> record = save().CopyBytes();
    ASSERT_GT(record.size(), 100u);
    game.Start("move_to_game='1'");
    EXPECT_EQ(save().CopyBytes(), record);
    EXPECT_THAT(game.ReadLog(), testing::Not(HasSubstr("starts afresh")));

    record.resize(record.size() / 2);
    save() = CMemoryStream(std::move(record));
    game.Start("move_to_game='1'");
    game.Run(1);
    EXPECT_EQ(game.Screen<CPartGame>().GetChapterNumber(), 2);
    EXPECT_THAT(game.ReadLog(), HasSubstr("starts afresh"));
    // The player did nothing to lose the chapter's progress, so the game says what became of it.
    const auto balloon = [&] {
        const auto* shown = game.Screen<CPartGame>().GetNotices().GetMessageBalloon();
        return shown ? std::string(shown->GetChildByID(CQuestHintDlg::kTextID).GetText().c_str()) : std::string();
    };
    ASSERT_TRUE(game.RunUntil([&] { return !balloon().empty(); }, 20));
    EXPECT_THAT(balloon(), HasSubstr("could not be read, so the chapter begins again"));
}

TEST(GameApplication, TheNoticeOfADamagedSaveTakesItsClickBeforeTheOpeningConversationTakesAny)
{
    GameRunner game;
    game.Start("move_to_game='1'");
    game.Run(20, 0.1);
    game.App().SaveGameState();
    game.Start("move_to_game='1'");
    CMemoryStream& save = game.App().GetCurrentProfile()->storySave;
    std::vector<uint8_t> record = save.CopyBytes();
    record.resize(record.size() / 2);
    save = CMemoryStream(std::move(record));

    game.Start("move_to_game='1'");
    const CPartGame& chapter = game.Screen<CPartGame>();
    const CCharacterDialog& talk = chapter.GetCharacterDialog();
    const auto notice = [&] { return chapter.GetNotices().GetMessageBalloon(); };
    const auto centreOf = [](const Controls::CBaseControl& control) {
        return CPoint::FromVector2(control.GetScreenRect().ToRectF().Center());
    };
    ASSERT_TRUE(game.RunUntil([&] { return notice() != nullptr; }, 20));
    // Long past the moment when the chapter's first words fall due.
    game.Run(3);
    EXPECT_EQ(talk.GetDialog(), nullptr);

    game.Click(centreOf(notice()->GetChildByID(CQuestHintDlg::kPictureID)));
    EXPECT_TRUE(game.RunUntil([&] { return notice() == nullptr; }, 2));
    ASSERT_TRUE(game.RunUntil([&] { return talk.IsReadable(); }, 5));
    const CMessageBlockHandler* firstLine = talk.GetHandler();
    game.Click(centreOf(*talk.GetDialog()));
    EXPECT_TRUE(game.RunUntil([&] { return talk.GetHandler() != firstLine; }, 3));
}

TEST(GameApplication, TheSaveOfAnotherChapterIsDroppedAsSuchAndTheOwnOneStillLoads)
{
    GameRunner game;
    CGamePlayerProfile* player = nullptr;
    const auto start = [&](int chapter) {
        game.Start(fmt::format("move_to_game='1' move_to_game_chapter='{}'", chapter));
        game.Run(20, 0.1);
        player = game.App().GetCurrentProfile();
    };
    start(5);
    game.App().SaveGameState();
    ASSERT_GT(player->storySave.Size(), 100);

    start(4);
    EXPECT_EQ(game.Screen<CPartGame>().GetChapterNumber(), game.App().GetChapterAt(3));
    const std::string log = game.ReadLog();
    EXPECT_THAT(log, HasSubstr("The saved game is of chapter 5 of the story, not of chapter 4: it is dropped"));
    EXPECT_THAT(log, testing::Not(HasSubstr("damaged")));
    EXPECT_EQ(player->storySave.Size(), 0);

    game.App().SaveGameState();
    const std::vector<uint8_t> own = player->storySave.CopyBytes();
    start(4);
    EXPECT_EQ(player->storySave.CopyBytes(), own);
    EXPECT_THAT(game.ReadLog(), testing::Not(HasSubstr("starts afresh")));
}

TEST(GameApplication, ARecordedRunReplays)
{
    GameRunner game;
    game.Start("move_to_video='1' record_demo='1'");
    game.Run(2.5, 0.1);
    game.ClickControl(CPartVideoMenuDlg::kSkip);
    game.Run(3, 0.1);

    game.Start("move_to_video='1' play_demo='1'");
    EXPECT_TRUE(game.RunUntilScreen<CPartMainMenu>(2));
    game.Run(1);
}

TEST(GameProgram, WithoutADisplayItSaysSoAndFails)
{
    const TempFolder folder;
    const CString command = FormatString("cd '%s' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "
                                         "XDG_DATA_HOME=\"$PWD\" '%s/DuskWeave' 2> errors",
                                         folder.Path(), GameRunner::GetGameFolder());
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 255);
    EXPECT_THAT(folder.ReadText("errors"), HasSubstr("Application Error: "));
}
} // namespace
} // namespace Testing
