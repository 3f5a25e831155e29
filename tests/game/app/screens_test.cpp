#include "engine/core/file_manager.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "engine/locale/locale_manager.h"
#include "game/app/intro/part_intro.h"
#include "game/app/part_scroller.h"
#include "game/app/part_splash.h"
#include "game/app/skip_dialog.h"
#include "game/app/video/part_video.h"
#include "game/app/video/subtitle_list.h"
#include "game/chapter/part_game.h"
#include "game/common/game_config_file.h"
#include "game/common/game_player_profile.h"
#include "game/common/skip_wait_words.h"
#include "game/menus/part_main_menu.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/graphics/pictures.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using namespace Engine;
using testing::HasSubstr;

constexpr double kLongTick = 0.1;
constexpr CPoint kMiddle{512, 384};

/// A file of the bundled packages, as text.
std::string Shipped(const char* name)
{
    CFile file;
    file.OpenOrThrow(name);
    const std::vector<uint8_t> bytes = file.ReadToEnd();
    return std::string(bytes.begin(), bytes.end());
}

/// The text without its first span from `from` through `to`.
std::string Without(std::string text, const std::string& from, const std::string& to)
{
    const size_t start = text.find(from);
    const size_t end = text.find(to, start);
    EXPECT_NE(end, std::string::npos) << from;
    return end == std::string::npos ? text : text.erase(start, end + to.size() - start);
}

class ScreensTest : public testing::Test
{
protected:
    bool IsScreenBlack() { return BoundsOfDrawing(game.Screenshot()).IsEmpty(); }

    /// The intro of the first chapter played, as the given "subscene" elements.
    void StartIntro(std::initializer_list<std::string_view> subscenes)
    {
        CString list;
        for (const std::string_view attributes : subscenes)
            list += FormatString("<subscene placefile='arrival' sample_name='' music_off='no' CrossFadeTime='0.5' %s/>",
                                 attributes);
        game.Overlay().Write("xml/intro.xml", ("<intro><subscenes3>" + list + "</subscenes3></intro>").AsView());
        game.Start("move_to_intro='1' move_to_game_chapter='1'");
    }

    CPartIntro& Intro() const { return game.Screen<CPartIntro>(); }
    CPartVideo& Video() const { return game.Screen<CPartVideo>(); }

    GameRunner game;
};

TEST_F(ScreensTest, TheSplashAndTheFilmLeadToTheMenu)
{
    game.Start();
    game.Tick();
    EXPECT_TRUE(IsScreenBlack());
    game.Click(kMiddle);
    game.Run(2.8, kLongTick);
    EXPECT_TRUE(game.Shows<CPartSplash>());
    EXPECT_FALSE(IsScreenBlack());
    EXPECT_EQ(game.App().GetGraphics().GetCursorMode(), Graphics::CursorId::Hidden);

    ASSERT_TRUE(game.RunUntilScreen<CPartVideo>(0.3));
    game.Run(Video().GetVideo().GetDuration() - 0.5, kLongTick);
    EXPECT_TRUE(game.Shows<CPartVideo>());
    EXPECT_TRUE(game.RunUntilScreen<CPartMainMenu>(0.7));
}

TEST_F(ScreensTest, TheFilmAndItsSubtitlesFollowTheMusicAlsoWhenItIsMute)
{
    game.Overlay().Write("xml/video.xml", R"(<video><intro>
        <text text_id="FILM_1" start_time="1" end_time="3" font="medium" align="bottom"
              zoom_in="0" zoom_out="0" fade_in="0" fade_out="0"/>
        <text text_id="FILM_2" start_time="4" end_time="6" font="main_intro" align="center"
              zoom_in="0" zoom_out="0" fade_in="1" fade_in_from="0" fade_in_to="0.5" fade_in_time="1" fade_out="0"/>
        </intro></video>)");
    game.Start("move_to_video='1' music_volume='0'");
    game.Tick();

    // The music runs ahead of the game's clock, which all but stands.
    const std::tuple<double, int, float> moments[] = {{0.8, 0, 0.0f}, {1.8, 0, 1.0f}, {3.5, 1, 0.0f}, {5.3, 1, 0.5f}};
    for (const auto& [time, subtitle, alpha] : moments)
    {
        game.SoundDevice().Advance(time - Video().GetVideo().GetCurrentTime());
        game.Tick(0.001);
        EXPECT_NEAR(Video().GetVideo().GetCurrentTime(), time, 0.1);
        EXPECT_EQ(Video().GetSubtitles().GetIndex(), subtitle) << time;
        EXPECT_FLOAT_EQ(Video().GetSubtitles().GetAlpha(), alpha) << time;
    }
}

TEST_F(ScreensTest, TheFilmCanBeSkippedAfterAWaitAndAtOnceWhenItHasBeenSeen)
{
    game.Overlay().Write("xml/video.xml", "<video/>");
    game.Start("move_to_video='1'");
    game.Run(0.5);
    EXPECT_EQ(game.FindControl(CPartVideoMenuDlg::kSkip), nullptr);
    game.Run(2);
    game.ClickControl(CPartVideoMenuDlg::kSkip);
    EXPECT_TRUE(game.RunUntilScreen<CPartMainMenu>(1.2));

    game.Start("move_to_video='1'");
    game.Tick();
    EXPECT_NE(game.FindControl(CPartVideoMenuDlg::kSkip), nullptr);
}

TEST_F(ScreensTest, TheFilmOpensBeforeItsSubtitlesAreReadAndCountsAsSeenOnlyOnceItHasStarted)
{
    // Damaged both: the film is opened first, so it is the film that the message names.
    game.Overlay().Write("video/intro.ivf", std::string(32, 'x'));
    game.Overlay().Write("xml/video.xml", R"(<video><intro>
        <text text_id="FILM_1" start_time="1" end_time="3" align="bottom"
              zoom_in="0" zoom_out="0" fade_in="0" fade_out="0"/>
        </intro></video>)");
    for (const char* message : {"Wrong file ID", "Can't find attribute 'font'"})
    {
        EXPECT_THAT([this] { game.Start("move_to_video='1'"); },
                    testing::ThrowsMessage<CException>(HasSubstr(message)));
        EXPECT_FALSE(game.App().GetConfigFile().IsIntroVideoSeen()) << message;
        std::filesystem::remove(game.Overlay().Path("video/intro.ivf"));
    }
}

TEST_F(ScreensTest, TheIntroMovesOnByClicksAndButtonsAndByItself)
{
    StartIntro({"subscenename='main' text1_id='INTRO3_1'", "subscenename='main'", "subscenename='main'"});
    CLog::Instance().EnableStatistics(true);
    // Once the caption has appeared whole.
    game.Run(3.5);
    EXPECT_EQ(Intro().GetCaptionId(), "INTRO3_1");

    game.Click(kMiddle);
    EXPECT_EQ(Intro().GetStep(), 1);
    EXPECT_EQ(Intro().GetCaptionId(), "");
    for (const auto& [button, step] : {std::pair(CIntroMenuDlg::kNext, 2),
                                       {CIntroMenuDlg::kBack, 1},
                                       {CIntroMenuDlg::kBack, 0},
                                       {CIntroMenuDlg::kBack, 0}})
    {
        game.ClickControl(button);
        game.Draw();
        game.Tick();
        EXPECT_EQ(Intro().GetStep(), step);
    }

    // The House's first slide lasts twelve and a half seconds: its letters take more than two to come in, and its words
    // nine to be read.
    game.Run(12.7, kLongTick);
    EXPECT_EQ(Intro().GetStep(), 1);
    game.ClickControl(CIntroMenuDlg::kSkip);
    EXPECT_TRUE(game.RunUntil([this] { return !game.Shows<CPartIntro>(); }, 1.1));
    CLog::Instance().EnableStatistics(false);
    for (const char* key : {"CHAPTER1_INTRO_CLICK_1_AT_STEP_1 =", "CHAPTER1_INTRO_SKIPPED_STEP_2 =", "INTRO_SKIP = 1"})
        EXPECT_THAT(game.ReadLog(), HasSubstr(key));
}

// A caption takes seconds to appear letter by letter. The first click on it, on the scene or on Next, shows the rest at
// once and stays on the slide; the next moves on, and only that one counts as a click that moved on.
TEST_F(ScreensTest, AClickOnACaptionStillAppearingShowsItWholeAndTheNextMovesOn)
{
    // The House's slides are 500 high, and their caption stands in the band below.
    const int band = 768 - (768 - 500) / 2;
    const auto start = [this] {
        StartIntro({"subscenename='main' text1_id='INTRO3_1'", "subscenename='main' text1_id='INTRO3_2'",
                    "subscenename='main' text1_id='INTRO3_1'"});
        game.MoveMouse(kMiddle);
    };
    // All hundred and more letters have appeared within three seconds.
    start();
    game.Run(4);
    const GameRunner::Picture whole = game.Screenshot();
    const auto captionDiffers = [&](const GameRunner::Picture& picture) {
        const CRect difference = BoundsOfDifference(picture, whole);
        return !difference.IsEmpty() && difference.bottom > band;
    };

    for (const bool byNext : {false, true})
    {
        SCOPED_TRACE(byNext ? "Next" : "the scene");
        start();
        CLog::Instance().EnableStatistics(true);
        game.Run(2);
        ASSERT_TRUE(captionDiffers(game.Screenshot()));
        const auto click = [&] { byNext ? game.ClickControl(CIntroMenuDlg::kNext) : game.Click(kMiddle); };
        click();
        EXPECT_EQ(Intro().GetStep(), 0);
        EXPECT_FALSE(captionDiffers(game.Screenshot()));
        click();
        EXPECT_EQ(Intro().GetStep(), 1);
        CLog::Instance().EnableStatistics(false);
        if (!byNext)
        {
            EXPECT_THAT(game.ReadLog(), testing::AllOf(HasSubstr("CHAPTER1_INTRO_CLICK_1_AT_STEP_1 ="),
                                                       testing::Not(HasSubstr("CLICK_2_AT_STEP"))));
        }
    }

    // Full-auto play moves on at once, caption or not.
    start();
    game.Run(0.5);
    game.SwitchFullAutoOn();
    EXPECT_TRUE(game.RunUntil([this] { return !game.Shows<CPartIntro>(); }, 1.5));
}

TEST_F(ScreensTest, APressInTheFrameThatMovesTheMouseOntoNextOrOffItCountsOnce)
{
    // The intro asks the controls where the mouse is now. A hover kept from the last frame would be a tick old: a press
    // that moves onto Next would move on twice, by the scene and by the button, and one that moves off it not at all.
    StartIntro({"subscenename='main'", "subscenename='main'", "subscenename='main'", "subscenename='main'"});
    game.Run(2);
    const CRect next = game.FindControl(CIntroMenuDlg::kNext)->GetScreenRect();
    const auto moveAndClick = [this](CPoint to) {
        const CPoint client = game.App().GetGraphics().GameToScreen(to);
        game.Events().MoveMouse(client.x, client.y);
        game.Events().PressButton();
        game.Tick();
        game.ReleaseButton();
        game.Draw();
        game.Tick();
    };
    game.MoveMouse(kMiddle);

    moveAndClick({(next.left + next.right) / 2, (next.top + next.bottom) / 2});
    EXPECT_EQ(Intro().GetStep(), 1) << "The button alone moves on";
    moveAndClick(kMiddle);
    EXPECT_EQ(Intro().GetStep(), 2) << "A click on the scene moves on";
}

// The press was made over the slide that the frame before showed: one click moves on from there, once, also in the
// frame in which that slide ends by itself.
TEST_F(ScreensTest, AClickOnTheSceneAsASlideEndsMovesOnOnce)
{
    const auto startOnTheFirstSlide = [this] {
        StartIntro({"subscenename='main'", "subscenename='main'"});
        game.MoveMouse(kMiddle);
    };
    const auto framesOfTheFirstSlide = [this](int most) {
        int frames = 0;
        for (; frames < most && Intro().GetStep() == 0; ++frames)
            game.Tick();
        return frames;
    };
    startOnTheFirstSlide();
    const int slide = framesOfTheFirstSlide(1000);
    for (int early = 1; early <= 4; ++early)
    {
        startOnTheFirstSlide();
        framesOfTheFirstSlide(slide - early);
        ASSERT_EQ(Intro().GetStep(), 0) << early;
        game.PressButton();
        game.ReleaseButton();
        game.Run(1.2);
        EXPECT_TRUE(game.Shows<CPartIntro>() && Intro().GetStep() == 1)
            << "pressed " << early << " frames before the end";
    }
}

// However long the frames, the film waits while one of its buttons is held, and the button then takes the click.
TEST_F(ScreensTest, BackHeldAsTheLastSlideEndsGoesBackAndLetGoElsewhereEndsTheFilm)
{
    for (const double frame : {GameRunner::kFrame, 0.25})
    {
        for (const bool onTheButton : {true, false})
        {
            StartIntro({"subscenename='main'", "subscenename='main'"});
            double slide = 0;
            while (Intro().GetStep() <= 0 && slide < 60)
            {
                game.Tick(frame);
                slide += frame;
            }
            const CRect back = game.FindControl(CIntroMenuDlg::kBack)->GetScreenRect();
            game.Run(slide - 1, frame);
            game.MoveMouse({(back.left + back.right) / 2, (back.top + back.bottom) / 2});
            game.PressButton();
            game.Run(2, frame);
            if (!onTheButton)
                game.MoveMouse(kMiddle);
            game.ReleaseButton();
            game.Run(1.2, frame);
            if (onTheButton)
                EXPECT_TRUE(game.Shows<CPartIntro>() && Intro().GetStep() == 0) << frame;
            else
                EXPECT_FALSE(game.Shows<CPartIntro>()) << frame;
        }
    }
}

TEST_F(ScreensTest, TheIntroButtonsFadeInWhereTheyStandAndNeverLeaveTheScreen)
{
    // A frame that a loaded machine holds for long shows them however the fade has left them.
    StartIntro({"subscenename='main'", "subscenename='main'"});
    const CPoint screen = game.App().GetGraphics().GetSize();
    int fadingFrames = 0;
    for (int frame = 0; frame < 150; ++frame)
    {
        game.Tick();
        const Engine::Controls::CBaseControl* skip = game.FindControl(CIntroMenuDlg::kSkip);
        const auto* dialog = skip ? dynamic_cast<const CPuzzleDlg*>(skip->GetParent()) : nullptr;
        if (!dialog || !dialog->IsShowing() || dialog->GetAlpha() == 0)
            continue;
        ++fadingFrames;
        const CMatrix23 fade = dialog->GetFadeTransform(true);
        for (const int32_t id : {CIntroMenuDlg::kBack, CIntroMenuDlg::kNext, CIntroMenuDlg::kSkip})
        {
            const CRectF button = game.FindControl(id)->GetScreenRect().ToRectF();
            const CVector2 topLeft = fade.TransformPoint({button.left, button.top});
            const CVector2 bottomRight = fade.TransformPoint({button.right, button.bottom});
            EXPECT_GE(topLeft.y, 0) << "button " << id << " at alpha " << dialog->GetAlpha();
            EXPECT_GE(topLeft.x, 0) << "button " << id;
            EXPECT_LE(bottomRight.x, screen.x) << "button " << id;
        }
    }
    EXPECT_GT(fadingFrames, 10);
}

// The buttons only grow opaque where they stand. A press on Skip while they appear skips, once, also when a long frame
// ends their fade between the press and the picture in which Skip lights under the pointer.
TEST_F(ScreensTest, ASkipThatHasBegunToShowTakesTheFirstClickAtAnyFrameRate)
{
    for (const double frame : {GameRunner::kFrame, 0.3})
    {
        for (const double at : {0.6, 0.9, 1.2, 1.5})
        {
            SCOPED_TRACE(testing::Message() << "pressed at " << at << " s, frames of " << frame << " s");
            StartIntro({"subscenename='main'", "subscenename='main'"});
            CLog::Instance().EnableStatistics(true);
            game.MoveMouse(kMiddle);
            game.Run(at, frame);
            const Engine::Controls::CBaseControl* skip = game.FindControl(CIntroMenuDlg::kSkip);
            ASSERT_NE(skip, nullptr);
            const CRect button = skip->GetScreenRect();
            const CPoint client = game.App().GetGraphics().GameToScreen(
                {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
            game.Events().MoveMouse(client.x, client.y);
            game.Events().PressButton();
            game.Tick(frame);
            game.Events().ReleaseButton();
            game.Tick(frame);
            EXPECT_TRUE(game.RunUntil([this] { return !game.Shows<CPartIntro>(); }, 1.5, frame));
            CLog::Instance().EnableStatistics(false);
            EXPECT_THAT(game.ReadLog(), testing::AllOf(HasSubstr("CHAPTER1_INTRO_SKIPPED_STEP_1 ="),
                                                       testing::Not(HasSubstr("INTRO_CLICK_"))));
        }
    }
}

TEST_F(ScreensTest, TimedCaptionsFollowEachOtherAndTheLastStays)
{
    StartIntro({"subscenename='main' text1_id='INTRO3_1' text1_end_time='2' text2_id='INTRO3_2' text2_end_time='3'"});
    for (const char* caption : {"INTRO3_1", "INTRO3_2", "INTRO3_2"})
    {
        game.Run(1.5, kLongTick);
        EXPECT_EQ(Intro().GetCaptionId(), caption);
    }
}

TEST_F(ScreensTest, AnIntroNamesTheSubSceneThatItLacks)
{
    EXPECT_THAT([this] { StartIntro({"subscenename='absent'"}); },
                testing::ThrowsMessage<CException>(HasSubstr("absent")));
}

TEST_F(ScreensTest, AnIntroLooksItsTitleUpBeforeItFetchesItsVoices)
{
    game.Start("move_to_scroller='1'");
    game.Overlay().Write("xml/sound.xml", Without(Shipped("xml/sound.xml"), "<part name=\"intro3\">", "</part>"));
    game.Overlay().Write("xml/Locale.xml",
                         Without(Shipped("xml/Locale.xml"), "<string id=\"CHAPTER3_MAP_TITLE\">", "</string>"));
    EXPECT_THAT([this] { StartIntro({"subscenename='main'"}); },
                testing::ThrowsMessage<CException>(HasSubstr("Can't find string for 'CHAPTER3_MAP_TITLE'")));
}

TEST(ChapterStart, LooksUpTheWordChapterOfItsLoadingTitleBeforeItsName)
{
    // The collector's guide reads every chapter's name while the chapter loads, so only the standard edition reaches
    // the loading title with the name still unread.
    GameRunner game(Edition::Standard);
    game.Start("move_to_scroller='1'");
    std::string locale = Without(Shipped("xml/Locale.xml"), "<string id=\"CHAPTER\">", "</string>");
    for (int number = 1; number <= 6; ++number)
        locale =
            Without(std::move(locale),
                    std::string(FormatString("<string id=\"CHAPTER%d_MAP_TITLE\">", number).AsView()), "</string>");
    game.Overlay().Write("xml/Locale.xml", locale);
    EXPECT_THAT([&game] { game.Start("move_to_game='1' move_to_game_chapter='3'"); },
                testing::ThrowsMessage<CException>(HasSubstr("Can't find string for 'CHAPTER'")));
}

// Started at a place in the order of play, the intro is that of the chapter that follows it, also when another is
// asked for later; a place past the order names a closing intro.
TEST_F(ScreensTest, AnIntroStartedFromTheSettingsIsThatOfTheChapterThatFollowsIt)
{
    // Without slides each intro gives way to its chapter at once.
    game.Overlay().Write("xml/intro.xml", "<intro><params scaleamount='1'/></intro>");
    // Played in this order: the House, the Observatory, the Garden, the Row, the Lighthouse, the Library.
    for (const auto& [position, chapter] : {std::pair(1, 2), {2, 3}, {3, 1}, {4, 0}, {5, 4}, {6, 5}})
    {
        SCOPED_TRACE(position);
        game.Start(FormatString("move_to_intro='1' move_to_game_chapter='%d'", position).AsView());
        EXPECT_EQ(Intro().GetChapterNumber(), chapter);
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>(5));
        EXPECT_EQ(game.Screen<CPartGame>().GetChapterNumber(), chapter);
    }

    game.Start("move_to_intro='1' move_to_game_chapter='10'");
    EXPECT_TRUE(Intro().IsBonus());
    EXPECT_EQ(Intro().GetChapterNumber(), 9);
    game.App().GetCurrentProfile()->storyChapterIndex = 3;
    game.App().SwitchToIntroPart();
    EXPECT_EQ(Intro().GetChapterNumber(), 0);
}

TEST_F(ScreensTest, AnIntroRefusesAFaultyScale)
{
    for (const auto& [params, message] : {std::pair("<params/>", "Can't find attribute 'scaleamount'"),
                                          {"<params scaleamount='wide'/>", "Can't parse 'wide'"}})
    {
        game.Overlay().Write("xml/intro.xml", FormatString("<intro>%s<subscenes3/></intro>", params).AsView());
        EXPECT_THAT([this] { game.Start("move_to_intro='1' move_to_game_chapter='1'"); },
                    testing::ThrowsMessage<CException>(HasSubstr(message)));
    }
}

TEST_F(ScreensTest, EveryBundledIntroShowsAllItsSlides)
{
    game.Start("move_to_scroller='1'");
    for (const int chapter : {0, 1, 2, 3, 4, 5, 9, 10})
    {
        game.App().SwitchToPart(MakeRef<CPartIntro>(game.App(), chapter));
        for (int step = 0; step < (chapter == 10 ? 1 : 2); ++step)
        {
            ASSERT_TRUE(game.RunUntil([&] { return Intro().GetStep() == step; }, 20, 0.5));
            game.Run(2, 0.5);
            EXPECT_FALSE(IsScreenBlack()) << chapter;
        }
    }
    EXPECT_TRUE(game.RunUntilScreen<CPartScroller>(20, 0.5));
    EXPECT_TRUE(game.RunUntilScreen<CPartMainMenu>(60, 0.5));
}

/// As long as a player takes to read a caption: a second, and another for every twelve letters.
double SecondsToRead(const CString& text)
{
    const auto letters = std::ranges::count_if(text.AsView(), [](char byte) { return (byte & 0xC0) != 0x80; });
    return 1.0 + static_cast<double>(letters) / 12;
}

TEST_F(ScreensTest, EveryCaptionOfTheOpeningsStaysUntilItHasBeenRead)
{
    // An intro's closing fade to black takes its last caption with it.
    constexpr double kIntroFade = 1.0;
    constexpr double kFrame = 1.0 / 30;
    game.Start("move_to_intro='1' move_to_game_chapter='3'");
    const auto text = [&](std::string_view id) { return game.App().GetLocaleManager().FindStringOrThrow(id); };
    const auto expectReadable = [&](std::string_view id, double seconds) {
        EXPECT_GE(seconds, SecondsToRead(text(id))) << id << ": " << text(id).c_str();
    };

    for (const int chapter : {0, 1, 2, 3, 4, 5, 9, 10})
    {
        game.App().SwitchToPart(MakeRef<CPartIntro>(game.App(), chapter));
        ASSERT_TRUE(game.RunUntilScreen<CPartIntro>());
        std::string caption;
        double shownFor = 0;
        while (game.Shows<CPartIntro>() && !Intro().IsDone())
        {
            const std::string_view now = Intro().GetCaptionId();
            if (now != caption && !caption.empty())
                expectReadable(caption, shownFor);
            shownFor = now == caption ? shownFor + kFrame : 0;
            caption = now;
            game.Tick(kFrame);
        }
        expectReadable(caption, shownFor - kIntroFade);
    }

    game.Start("move_to_video='1'");
    const std::string list = Shipped("xml/video.xml");
    std::vector<std::string> subtitles;
    for (size_t at = list.find("text_id=\""); at != std::string::npos; at = list.find("text_id=\"", at + 1))
        subtitles.push_back(list.substr(at + 9, list.find('"', at + 9) - at - 9));
    ASSERT_EQ(subtitles.size(), 4u);
    std::vector<double> shown(subtitles.size());
    while (game.Shows<CPartVideo>())
    {
        if (Video().GetSubtitles().GetAlpha() > 0)
            shown.at(static_cast<size_t>(Video().GetSubtitles().GetIndex())) += kFrame;
        game.Tick(kFrame);
    }
    for (size_t index = 0; index < subtitles.size(); ++index)
        expectReadable(subtitles[index], shown[index]);
}

// Each caption comes letter by letter and then stands whole, as the pictures show it, until the film moves on by
// itself: for as long as its words take to read, as a remark on the message line does. The frames are a loaded
// machine's, which the pictures are drawn in; the film counts its time alike at any rate.
TEST_F(ScreensTest, EveryCaptionOfTheFilmsStandsWholeForAsLongAsItTakesToRead)
{
    // The slides are 500 high; their captions stand in the band below.
    constexpr int kBand = 768 - (768 - 500) / 2;
    game.Start("move_to_intro='1' move_to_game_chapter='3'");
    game.MoveMouse({kMiddle.x, 200});
    constexpr double kFrame = 0.25;
    for (const int chapter : {0, 1, 2, 3, 4, 5, 9, 10})
    {
        game.App().SwitchToPart(MakeRef<CPartIntro>(game.App(), chapter));
        ASSERT_TRUE(game.RunUntilScreen<CPartIntro>());
        int step = -1;
        std::string caption;
        // None while its letters still come in.
        std::optional<double> wholeFor;
        bool judged = true;
        const auto judge = [&] {
            if (std::exchange(judged, true))
                return;
            const CString& words = game.App().GetString(caption);
            // Counted from the first picture that shows it whole to the last before it went; the frame between
            // that one and the next is not counted.
            EXPECT_GE(wholeFor.value_or(0) + kFrame, ReadingTime(game.App().GetTuning(), words.AsView()))
                << caption << ": " << words.c_str();
        };
        GameRunner::Picture last = game.Screenshot();
        for (game.Tick(kFrame); game.Shows<CPartIntro>() && !Intro().IsDone(); game.Tick(kFrame))
        {
            GameRunner::Picture picture = game.Screenshot();
            const bool bandChanged = BoundsOfDifference(picture, last).bottom > kBand;
            const bool captionDrawn = BoundsOfDrawing(picture).bottom > kBand;
            last = std::move(picture);
            if (Intro().GetStep() != step || Intro().GetCaptionId() != caption)
            {
                judge();
                step = Intro().GetStep();
                caption = Intro().GetCaptionId();
                wholeFor.reset();
                judged = caption.empty();
            }
            else if (!bandChanged && captionDrawn)
                wholeFor = wholeFor.value_or(0) + kFrame;
            else if (bandChanged && wholeFor)
                judge(); // The closing fade has begun.
        }
        judge();
    }
}

TEST_F(ScreensTest, TheCreditsRiseUntilTheLastItemHasLeft)
{
    game.Overlay().Write("xml/scroller.xml", R"(<scroller><items>
        <item type="pic" spr="spr/screens.spr" file="button"/> <item type="space" height="1000"/>
        <item type="text" font="2" text_id="1"/> <item type="other"/> </items></scroller>)");
    game.Start("move_to_scroller='1'");
    game.Run(1);
    const CRect picture = BoundsOfDrawing(game.Screenshot());
    EXPECT_NEAR((picture.top + picture.bottom) / 2, 512 - 125 - 50, 2);

    game.Run(26.5, 0.5);
    EXPECT_FALSE(IsScreenBlack());
    EXPECT_TRUE(game.RunUntilScreen<CPartMainMenu>(2));

    game.Overlay().Write("xml/scroller.xml", "<scroller/>");
    game.Start("move_to_scroller='1'");
    game.Tick();
    EXPECT_TRUE(game.Shows<CPartMainMenu>());
}

TEST_F(ScreensTest, ACreditsTextWithoutAFontOfItsNumberIsAGapOfNothing)
{
    // Without room of their own both texts sit on the first centre, and the column ends once that has left the top:
    // after (512 - 125) / 50 seconds.
    game.Overlay().Write("xml/scroller.xml", R"(<scroller><items>
        <item type="text" font="-1" text_id="1"/> <item type="text" font="3" text_id="1"/> </items></scroller>)");
    game.Start("move_to_scroller='1'");
    game.Run(1);
    EXPECT_TRUE(IsScreenBlack());
    game.Run(6.5, 0.5);
    EXPECT_TRUE(game.Shows<CPartScroller>());
    EXPECT_TRUE(game.RunUntilScreen<CPartMainMenu>(1));
}
} // namespace
} // namespace Testing
