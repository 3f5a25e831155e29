#include "engine/app/entry.h"
#include "engine/app/system_services.h"
#include "engine/core/engine_config_file.h"
#include "engine/core/file_manager.h"
#include "engine/core/player_profiles.h"
#include "engine/graphics/graphics.h"
#include "engine/image/bitmap.h"
#include "platform/folders.h"
#include "tests/engine/app/probe_application.h"

namespace Testing
{
namespace
{
using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = Platform::Event::Kind;

constexpr std::string_view kTwoLanguages = R"(<locales active="DE">
    <locale lang="EN"><strings><string id="WINDOW_TITLE">Probe</string></strings></locale>
    <locale lang="DE"><strings><string id="WINDOW_TITLE">Sonde</string></strings>
        <fonts><font id="plain" sprite="plain" ascent="8"/></fonts></locale>
</locales>)";

TEST_F(ApplicationTest, RunsUntilItsWindowIsClosed)
{
    runner.Events().Post(Kind::Activate);
    app->onUpdate = [this] { runner.Events().Post(Kind::Close); };

    EXPECT_EQ(RunApplication(*app, {}), 0);

    EXPECT_EQ(app->exits, 1);
    const std::string log = runner.Folder().ReadText("home/Talmere Games/Probe - One/engine_app_tests.log");
    for (const char* section :
         {"Application Info", "Memory Status", "Initializing Sound", "Initializing Controls Builder",
          "Asked from outside to close", "Destroying Standard Application"})
        EXPECT_THAT(log, HasSubstr(section));
}

TEST_F(ApplicationTest, ASecondInstanceEndsAtOnceWhileTheFirstRuns)
{
    ASSERT_FALSE(app->IsAlreadyRunning());
    runner.Launch();

    ProbeApplication second;
    second.onLoad = [] { throw CException("It started"); };
    EXPECT_EQ(RunApplication(second, {}), 0);
    EXPECT_EQ(second.exits, 0);

    runner.Stop();
    EXPECT_FALSE(second.IsAlreadyRunning());
}

TEST_F(ApplicationTest, EveryKindOfFailureIsReportedOnceAndFailsTheRun)
{
    const struct
    {
        std::function<void()> ProbeApplication::*phase;
        std::function<void()> fail;
        const char* message;
    } cases[] = {
        {&ProbeApplication::onLoad, [] { throw CException(); }, "Unknown error"},
        {&ProbeApplication::onUpdate, [] { throw 1; }, "Unknown error (code 1)"},
        {&ProbeApplication::onUpdate, [] { throw std::out_of_range("Too far"); }, "Too far"},
        {&ProbeApplication::onExit, [] { throw CException("Late"); }, "Late"},
    };
    for (const auto& each : cases)
    {
        CreateAnew();
        runner.Desktop().errors.clear();
        runner.Events().Post(Kind::Activate);
        app->onUpdate = [this] { app->RequestQuit(); };
        app->onExit = [] { throw CException("A second error"); };
        app->*each.phase = each.fail;

        EXPECT_EQ(RunApplication(*app, {}), -1);
        EXPECT_THAT(runner.Desktop().errors, ElementsAre(each.message));
        EXPECT_EQ(app->exits, 1);
    }
}

TEST_F(ApplicationTest, AMissedCharacterFailsTheRunOnlyAfterTheProfilesAreSaved)
{
    runner.Folder().Write("data/locale.xml", kTwoLanguages);
    runner.WriteSettings("debug_mode='true'");
    app->localeFile = "locale.xml";
    runner.Launch();
    app->FindProfiles()->AddProfile("Wren");
    app->OnMissingCharacter("plain", u'ß', u"Straße");
    EXPECT_NE(runner.Stop(), "");

    CreateAnew();
    runner.Launch();
    EXPECT_TRUE(app->FindProfiles()->HasName("Wren"));
}

TEST_F(ApplicationTest, TheLanguageChoosesTheCaptionAndTheFolder)
{
    runner.Folder().Write("data/locale.xml", kTwoLanguages);
    runner.Folder().Write("data.DE/german.txt", "");
    setenv("LC_ALL", "fr_FR.UTF-8", true);
    const std::pair<const char*, const char*> cases[] = {{"", "Sonde"},
                                                         {"active_locale='EN'", "Probe"},
                                                         {"active_locale='RU'", "Probe"},
                                                         {"use_system_locale='on'", "Probe"}};
    for (const auto& [setting, caption] : cases)
    {
        CreateAnew();
        runner.WriteSettings(FormatString("debug_mode='true' %s", setting));
        app->localeFile = "locale.xml";
        runner.Launch();
        EXPECT_EQ(app->GetCaption(), caption) << setting;
        EXPECT_EQ(CFileManager::Instance().Exists("german.txt"), app->GetCaption() == "Sonde");
    }
    unsetenv("LC_ALL");
}

TEST_F(ApplicationTest, ALanguageThatFallsBackToAMissingEnglishStopsTheStart)
{
    runner.Folder().Write("data/locale.xml", R"(<locales><locale lang="DE"><strings/></locale></locales>)");
    runner.WriteSettings("debug_mode='true' active_locale='RU'");
    app->localeFile = "locale.xml";

    EXPECT_EQ(RunApplication(*app, {}), -1);
    EXPECT_THAT(runner.Desktop().errors,
                ElementsAre("CLocaleManager::SetActiveLocale(...) : FAILED : Can't find 'EN' locale"));
    EXPECT_EQ(app->GetCaption(), "");
}

TEST_F(ApplicationTest, WithoutASoundCardItStartsSilent)
{
    runner.SoundDevice().Unplug();
    runner.Launch();
    EXPECT_TRUE(app->GetServicesDone() & Service::NoSound);
    EXPECT_THAT(runner.ReadLog(), HasSubstr("Switching to NoSound driver..."));
}

TEST_F(ApplicationTest, ADisabledDriverIsTriedOnlyByName)
{
    const auto disableAll = [this] {
        for (GraphicsDriverEntry& driver : app->GetDrivers())
            driver.enabled = false;
    };
    disableAll();
    EXPECT_THROW(runner.Launch(), CException);
    EXPECT_THAT(runner.Desktop().questions, ElementsAre("System Requirements"));
    EXPECT_THAT(runner.Desktop().errors, ElementsAre("Unable to init Graphics driver"));

    CreateAnew();
    disableAll();
    runner.WriteSettings("", "driver='opengl'");
    EXPECT_NO_THROW(runner.Launch());
}

TEST_F(ApplicationTest, TheFirstPollAfterReactivationReportsNoJump)
{
    runner.Launch();
    runner.MoveMouse({100, 100});
    ASSERT_EQ(app->GetMouse().GetPosition(), CPoint(100, 100));

    runner.Events().Post(Kind::Deactivate);
    runner.Tick();
    runner.MoveMouse({300, 200});
    ASSERT_EQ(app->GetMouse().GetPosition(), CPoint(100, 100));
    runner.Events().Post(Kind::Activate);
    runner.Tick();

    EXPECT_EQ(app->GetMouse().GetPosition(), CPoint(300, 200));
    EXPECT_EQ(app->GetMouse().GetMovement(), CPoint(0, 0));
}

TEST_F(ApplicationTest, TheStartupFolderIsRememberedBetweenRuns)
{
    const std::string folder = runner.Folder().Path("a \"quoted\"\nname\\");
    ASSERT_TRUE(Platform::CreateFolders(folder) && Platform::SetCurrentFolder(folder));
    app->WriteStartupPath();
    SetActiveScreensaver(*app, "Saver");

    Platform::SetCurrentFolder(runner.Folder().Path());
    CreateAnew();
    app->ReadInstallPath();
    EXPECT_EQ(Platform::GetCurrentFolder(), folder);
    EXPECT_THAT(OpenKeyStore(*app).Get(kDesktopKey, "SCRNSAVE.EXE").value_or(""), testing::EndsWith("/bin/Saver.scr"));
}

TEST_F(ApplicationTest, TheInstallFolderComesBeforeTheLastStartupFolder)
{
    const std::string installed = runner.Folder().Path("installed");
    const std::string started = runner.Folder().Path("started");
    ASSERT_TRUE(Platform::CreateFolders(installed) && Platform::CreateFolders(started));
    const std::string key = "Software\\Talmere Games\\Probe - One";
    ASSERT_TRUE(OpenKeyStore(*app).Set(key, "StartupPath", started));
    ASSERT_TRUE(OpenKeyStore(*app).Set(key, "InstallPath", installed));

    app->ReadInstallPath();
    EXPECT_EQ(Platform::GetCurrentFolder(), installed);
}

TEST_F(ApplicationTest, TheWallpaperHasTheDesktopsSizeAndFollowsNoLink)
{
    runner.Launch();
    const std::string path = runner.DataFolder() + "paper.bmp";
    std::filesystem::create_symlink(runner.Folder().Write("precious", "kept"), path);
    Graphics::CBitmap picture;
    picture.Create(16, 9);

    EXPECT_TRUE(SetWallpaperFromImage(*app, picture, "paper", true).shown);

    const Graphics::VideoMode& desktop = app->GetGraphics().GetDesktopMode();
    const std::vector<uint8_t> file = runner.Folder().ReadBytes(path.substr(runner.Folder().Path().size()));
    ASSERT_GT(file.size(), 3u * desktop.width * desktop.height);
    EXPECT_EQ(file[18] + 256 * file[19], desktop.width);
    EXPECT_EQ(file[22] + 256 * file[23], desktop.height);
    EXPECT_EQ(runner.Desktop().wallpaper, path);
    EXPECT_EQ(runner.Folder().ReadText("precious"), "kept");
}

TEST_F(ApplicationTest, AWallpaperThatCannotBeWrittenLeavesTheOneTheDesktopShows)
{
    runner.Launch();
    Graphics::CBitmap picture;
    picture.Create(16, 9);
    ASSERT_TRUE(SetWallpaperFromImage(*app, picture, "paper", false).shown);
    const std::string shown = runner.Desktop().wallpaper;
    const std::string file = shown.substr(runner.Folder().Path().size());
    const std::vector<uint8_t> before = runner.Folder().ReadBytes(file);
    ASSERT_FALSE(before.empty());

    // A bitmap without pixels cannot be written.
    const Wallpaper refused = SetWallpaperFromImage(*app, Graphics::CBitmap(), "paper", false);
    EXPECT_FALSE(refused.written);
    EXPECT_FALSE(refused.shown);
    EXPECT_EQ(refused.path, shown);

    EXPECT_EQ(runner.Desktop().wallpaper, shown);
    EXPECT_EQ(runner.Folder().ReadBytes(file), before);
    EXPECT_FALSE(std::filesystem::exists(shown + ".tmp"));
}

TEST(ScreensaverCommandLine, TheFirstOptionLetterDecides)
{
    using enum ScreensaverRequest;
    const std::pair<const char*, ScreensaverRequest> cases[] = {{"", Show},         {"/S", Show},  {"-c s", Configure},
                                                                {"/p 1234", Other}, {"/A", Other}, {"-x", Other}};
    for (const auto& [line, request] : cases)
        EXPECT_EQ(ParseScreensaverCommandLine(line), request) << line;
}

TEST(ScreenLimitsTest, FitsTheLogicalScreenToTheDesktop)
{
    const ScreenLimits limits{{1024, 768}, {1024, 768}, {1680, 1050}, {5, 4}, {161, 90}};
    const struct
    {
        CPoint desktop, game;
        CRect viewport;
        bool scaled;
    } cases[] = {
        {{1024, 768}, {1024, 768}, {0, 0, 1024, 768}, false},
        {{1920, 1080}, {1680, 945}, {0, 0, 1920, 1080}, true},
        {{2560, 1080}, {1680, 939}, {314, 0, 2246, 1080}, true},
        {{1200, 1920}, {1313, 1050}, {0, 480, 1200, 1439}, true},
    };
    for (const auto& each : cases)
    {
        Graphics::GraphicsModeParams mode{.fullscreen = true};
        limits.Fit(mode, each.desktop);
        EXPECT_EQ((CPoint{mode.gameWidth, mode.gameHeight}), each.game) << each.desktop.x;
        EXPECT_EQ(mode.viewport, each.viewport) << each.desktop.x;
        EXPECT_EQ(mode.scaledOutput, each.scaled);
    }
    EXPECT_THROW(limits.FindBestVideoMode({3, 1}, {1024, 768}), CException);
}
} // namespace
} // namespace Testing
