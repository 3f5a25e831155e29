// The shipped program as a player gets it: copied elsewhere, started with no saves, full screen on an X server of its
// own, and driven by that server's pointer and keyboard. Every wait is for something that the screen shows.

#include "engine/core/engine_config_file.h"
#include "engine/core/exception.h"
#include "game/common/game_config_file.h"
#include "tests/support/common/saved_players.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/private_desktop.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace
{
using Picture = Graphics::CBitmapData;
using Clock = std::chrono::steady_clock;

/// How long one step may take on a slow machine, the sanitizers' build included.
constexpr auto kPatience = 120s;

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
};

/// Half the side of the square of pixels whose colour is taken.
constexpr int kPatchRadius = 5;

/// The mean colour of the square of pixels around a point.
Rgb MeanAround(const Picture& screen, CPoint point)
{
    Rgb sum;
    for (int y = point.y - kPatchRadius; y < point.y + kPatchRadius; ++y)
    {
        for (int x = point.x - kPatchRadius; x < point.x + kPatchRadius; ++x)
        {
            const uint32_t pixel = screen.At(x, y);
            sum.r += static_cast<int>(pixel & 0xFF);
            sum.g += static_cast<int>(pixel >> 8 & 0xFF);
            sum.b += static_cast<int>(pixel >> 16 & 0xFF);
        }
    }
    constexpr int kPixels = 4 * kPatchRadius * kPatchRadius;
    return {sum.r / kPixels, sum.g / kPixels, sum.b / kPixels};
}

/// A place on the screen that shows about this colour.
struct Patch
{
    CPoint at;
    Rgb colour;
    int tolerance = 20;

    bool IsOn(const Picture& screen) const
    {
        const Rgb seen = MeanAround(screen, at);
        return std::abs(seen.r - colour.r) <= tolerance && std::abs(seen.g - colour.g) <= tolerance &&
               std::abs(seen.b - colour.b) <= tolerance;
    }
};

/// Something to wait for: every patch at once.
struct Sight
{
    std::string_view name;
    std::vector<Patch> patches;
};

/// The game's buttons glow red under the pointer once it can press them.
bool IsLit(Rgb colour)
{
    return colour.r >= 130 && colour.r * 10 >= colour.g * 18 && colour.r * 10 >= colour.b * 15;
}

// Where things are on the 1440 x 768 screen, which the game fills.

constexpr CPoint kFilmSkip(1300, 28);
constexpr CPoint kPlay(200, 360);
constexpr CPoint kBegin(580, 540);
constexpr CPoint kWallMiddle(720, 300);
constexpr CPoint kFirstPainting(370, 140);
constexpr CPoint kDoorMiddle(720, 385);
constexpr CPoint kIntroSkip(1300, 30);
constexpr CPoint kConversationSkip(1300, 34);
constexpr CPoint kKey(1015, 530);
constexpr CPoint kPauseButton(112, 665);
constexpr CPoint kBackToTheGallery(608, 464);
constexpr CPoint kStepOutYes(568, 503);
constexpr CPoint kExit(200, 575);
constexpr CPoint kExitYes(565, 444);

// The brush crosses the dusty door from left to right along each of these rows.
constexpr int kDoorLeft = 440;
constexpr int kDoorRight = 1000;
constexpr int kBrushStride = 20;
constexpr int kBrushRows[] = {235, 385, 535};

/// For the program to end once it has been told to, or has lost its window or its display. It takes a fraction of a
/// second on a quiet machine.
constexpr auto kEndingPatience = 20s;
/// The exit code of a run that failed.
constexpr int kFailureExitCode = 255;

/// Whether anything but black is on the screen.
bool ShowsAnything(const Picture& screen)
{
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if ((screen.At(x, y) & 0xF0F0F0) != 0)
                return true;
    return false;
}

constexpr Rgb kDialogBlue{31, 27, 74};
constexpr Rgb kButtonFace{79, 22, 59};
constexpr Rgb kEmptyCell{99, 38, 87};

// The dialog and its OK, beside the offered name, whatever that name is.
const Sight kNameAsked{"name-asked", {{{720, 450}, kDialogBlue, 12}, {{665, 487}, kButtonFace}}};
const Sight kModeAsked{"mode-asked", {{{512, 295}, {232, 149, 48}, 30}, {{720, 450}, kDialogBlue, 12}}};
// The first painting's frame at both its sides: the hall's window, gold at its tie-backs, passes the left one as the
// wall zooms in.
const Sight kGalleryWall{"gallery-wall", {{{262, 140}, {148, 117, 70}, 25}, {{474, 140}, {180, 144, 74}, 25}}};
const Sight kDoorGlitters{"door-glitters", {{{100, 740}, kButtonFace}}};
const Sight kDoorOpen{"door-open", {{{405, 148}, {208, 160, 66}, 30}, {{680, 360}, {103, 100, 116}, 25}}};
const Sight kDoorClean{"door-clean", {{{680, 360}, {114, 75, 50}, 25}}};
const Sight kChapter{"chapter", {{{245, 720}, kEmptyCell}}};
const Sight kTakeTheKey{"take-the-key", {{{1045, 447}, kDialogBlue, 12}, {{1345, 447}, kDialogBlue, 12}}};
const Sight kKeyTaken{"key-taken", {{{245, 720}, {127, 88, 60}, 25}}};

/// The program, started with its output going to a file, on a display or, when that is empty, without one. It is
/// killed if it still runs at the end.
class RunningProgram
{
public:
    RunningProgram(const std::string& program, const std::string& dataHome, const std::string& output,
                   const std::string& display)
    {
        m_id = fork();
        if (m_id < 0)
            throw CException("'%s' could not be started", program);
        if (m_id != 0)
            return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        setenv("XDG_DATA_HOME", dataHome.c_str(), true);
        unsetenv("WAYLAND_DISPLAY");
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), true);
        // A launcher seldom starts a program in its own folder.
        if (chdir(dataHome.c_str()) == 0)
            execl(program.c_str(), program.c_str(), nullptr);
        _exit(127);
    }
    RunningProgram(const RunningProgram&) = delete;
    ~RunningProgram()
    {
        if (!m_status)
        {
            kill(m_id, SIGKILL);
            waitpid(m_id, nullptr, 0);
        }
    }

    void Signal(int number) const { kill(m_id, number); }
    /// Once it has ended, how: its exit code, or 128 and the signal.
    std::optional<int> Ended()
    {
        int status = 0;
        if (!m_status && waitpid(m_id, &status, WNOHANG) == m_id)
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_status;
    }

private:
    pid_t m_id = -1;
    std::optional<int> m_status;
};

class ShippedGame : public testing::Test
{
protected:
    ShippedGame() { fs::copy(GameRunner::GetGameFolder(), installed.Path(), fs::copy_options::recursive); }

    void Start()
    {
        program.emplace(installed.Path("DuskWeave"), home.Path(), home.Path("output.txt"), desktop->GetName());
    }
    void StartWithoutADisplay()
    {
        program.emplace(installed.Path("DuskWeave"), home.Path(), home.Path("output.txt"), "");
    }
    /// Straight into the first chapter, as a player named "test".
    void SetMoveToGame() const
    {
        installed.Write("Settings.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<settings scenecodegen="Off" move_to_game="1">
    <graphics driver="OpenGL" max_fps="60"/>
</settings>
)");
    }

    /// Relative to the home.
    static std::string DataFile(std::string_view name)
    {
        return "Talmere Games/Dusk Weave - Gilded Frames/" + std::string(name);
    }
    std::string Output() const { return home.ReadText("output.txt"); }

    /// Takes pictures of the screen until one passes the test, and fails when the program ends or the time runs out.
    bool Await(std::string_view name, const std::function<bool(const Picture&)>& shows, bool mustSee = true,
               Clock::duration patience = kPatience)
    {
        Picture screen;
        for (const auto limit = Clock::now() + patience; Clock::now() < limit; std::this_thread::sleep_for(100ms))
        {
            if (const std::optional<int> code = program->Ended())
            {
                ADD_FAILURE() << "The program ended with " << *code << " while waiting for " << name << ":\n"
                              << Output();
                return false;
            }
            screen = desktop->Screenshot();
            if (shows(screen))
            {
                Keep(screen, name);
                return true;
            }
        }
        if (mustSee)
        {
            Keep(screen, std::string(name) + "-not-seen");
            ADD_FAILURE() << "The screen never showed " << name;
        }
        return false;
    }
    bool Await(const Sight& sight, bool mustSee = true, Clock::duration patience = kPatience)
    {
        return Await(
            sight.name,
            [&](const Picture& screen) {
                return std::ranges::all_of(sight.patches, [&](const Patch& patch) { return patch.IsOn(screen); });
            },
            mustSee, patience);
    }
    /// Without failing.
    bool Glimpse(const Sight& sight) { return Await(sight, false, 10s); }

    /// With DUSK_SCREENSHOTS set to a folder, the pictures that ended each wait are saved there.
    void Keep(const Picture& screen, std::string_view name) const
    {
        if (const char* folder = std::getenv("DUSK_SCREENSHOTS"); folder && screen.HasPixels())
            SavePng(screen, fmt::sprintf("%s/program-%s.png", folder, name));
    }

    void PointAt(CPoint point) { desktop->Do(fmt::sprintf("mousemove %d %d", point.x, point.y)); }
    /// A quick tap, as a touchpad gives it.
    void Tap() { desktop->Do("click 1"); }
    void ClickAt(CPoint point)
    {
        PointAt(point);
        Tap();
    }
    /// Points at a button, waits for it to light up, and presses it.
    bool Press(CPoint button, std::string_view name)
    {
        PointAt(button);
        if (!Await(name, [&](const Picture& screen) { return IsLit(MeanAround(screen, button)); }))
            return false;
        Tap();
        return true;
    }
    /// Clicks once, and waits for the screen to answer.
    bool ClickFor(CPoint point, const Sight& answer)
    {
        ClickAt(point);
        return Await(answer);
    }
    /// Drags the brush across the door, held all the way.
    void Brush(int y)
    {
        std::string moves = fmt::sprintf("mousemove %d %d mousedown 1", kDoorLeft, y);
        for (int x = kDoorLeft; x <= kDoorRight; x += kBrushStride)
            moves += fmt::sprintf(" mousemove %d %d sleep 0.04", x, y);
        desktop->Do(moves + " mouseup 1");
    }

    bool WaitForTheEnd(Clock::duration patience = kPatience)
    {
        for (const auto limit = Clock::now() + patience; Clock::now() < limit; std::this_thread::sleep_for(10ms))
            if (program->Ended())
                return true;
        return false;
    }

    std::string SavePath() const { return home.Path(DataFile(CGameConfigFile::kCollectorsFileName)); }
    /// As the program ends at once after it, the first chapter's save can only have come from its last moment.
    void ExpectTheChapterSaved() const
    {
        SavedPlayers saved;
        ASSERT_TRUE(saved.file.Load(SavePath())) << "nothing was saved:\n" << Output();
        CGamePlayerProfile* const player = saved.Active();
        ASSERT_NE(player, nullptr);
        EXPECT_STREQ(player->GetName().c_str(), "test");
        EXPECT_EQ(player->storyChapterIndex, 0);
        EXPECT_GT(player->storySave.Size(), 0) << "the chapter was left unsaved";
    }
    void ExpectNoSanitizerReport() const
    {
        EXPECT_THAT(Output(), Not(HasSubstr("Sanitizer")));
        EXPECT_THAT(Output(), Not(HasSubstr("runtime error")));
    }

    const PrivateDesktop* desktop = &PrivateDesktop::Get();
    const TempFolder installed;
    const TempFolder home;
    std::optional<RunningProgram> program;
};

TEST(GameFolder, HoldsOnlyTheProgramItsPackagesAndItsSettings)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(GameRunner::GetGameFolder()))
    {
        names.push_back(entry.path().filename());
        EXPECT_TRUE(entry.is_regular_file()) << names.back() << " is not a file";
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("DuskWeave", "DuskWeave.pak", "DuskWeaveEN.pak", "Settings.xml"));
}

TEST_F(ShippedGame, IsPlayedIntoTheFirstChapterAndLeftThroughThePauseMenu)
{
    Start();
    ASSERT_TRUE(Press(kFilmSkip, "film"));
    ASSERT_TRUE(Await(kNameAsked));
    desktop->Do("type --delay 60 Ada");
    desktop->Do("key Return");

    ASSERT_TRUE(Press(kPlay, "main-menu"));
    ASSERT_TRUE(Await(kModeAsked));
    ASSERT_TRUE(Press(kBegin, "mode-begin"));
    ASSERT_TRUE(Await(kGalleryWall));
    ASSERT_TRUE(ClickFor(kWallMiddle, kDoorGlitters));
    ASSERT_TRUE(ClickFor(kFirstPainting, kDoorOpen));
    for (int pass = 0; pass < 4; ++pass)
    {
        for (const int y : kBrushRows)
            Brush(y);
        if (Glimpse(kDoorClean))
            break;
    }
    ASSERT_TRUE(Await(kDoorClean));

    ClickAt(kDoorMiddle);
    ASSERT_TRUE(Press(kIntroSkip, "chapter-intro"));
    ASSERT_TRUE(Await(kChapter));
    ASSERT_TRUE(Press(kConversationSkip, "conversation"));
    ASSERT_TRUE(Await(kTakeTheKey));
    ASSERT_TRUE(ClickFor(kKey, kKeyTaken));

    ClickAt(kPauseButton);
    ASSERT_TRUE(Press(kBackToTheGallery, "pause-menu"));
    ASSERT_TRUE(Press(kStepOutYes, "step-out"));
    ASSERT_TRUE(Press(kExit, "back-in-the-menu"));
    ASSERT_TRUE(Press(kExitYes, "exit-asked"));
    ASSERT_TRUE(WaitForTheEnd());
    EXPECT_EQ(program->Ended(), 0);

    SavedPlayers saved;
    ASSERT_TRUE(saved.file.Load(SavePath()));
    CGamePlayerProfile* const player = saved.Active();
    ASSERT_NE(player, nullptr);
    EXPECT_STREQ(player->GetName().c_str(), "Ada");
    EXPECT_TRUE(player->gameModeChosen);
    EXPECT_TRUE(player->pictureBroken);
    EXPECT_EQ(player->storyChapterIndex, 0);
    EXPECT_GT(player->storySave.Size(), 0) << "the chapter was left unsaved";

    const std::string log = home.ReadText(DataFile("DuskWeave.log"));
    EXPECT_THAT(log, Not(HasSubstr("EXCEPTION")));
    EXPECT_THAT(Output(), Not(HasSubstr("Sanitizer")));
    EXPECT_THAT(Output(), Not(HasSubstr("runtime error")));
}
TEST_F(ShippedGame, SavesTheChapterAndEndsWhenAnotherProgramDestroysItsWindow)
{
    SetMoveToGame();
    Start();
    ASSERT_TRUE(Await(kChapter));
    desktop->Do("search --name '^Dusk Weave' windowclose");
    ASSERT_TRUE(WaitForTheEnd(kEndingPatience)) << "it went on without its window";
    EXPECT_EQ(program->Ended(), 0) << Output();
    ExpectTheChapterSaved();
    ExpectNoSanitizerReport();
}

TEST_F(ShippedGame, SavesTheChapterAndEndsWhenItsWindowIsDestroyedWhileItWaitsInTheBackground)
{
    SetMoveToGame();
    Start();
    ASSERT_TRUE(Await(kChapter));
    // In the background it sleeps until the desktop has something for it. Nothing on the screen tells that it has
    // gone there, so it is given a moment.
    desktop->Do("search --maxdepth 0 --name '' windowfocus");
    std::this_thread::sleep_for(2s);
    desktop->Do("search --name '^Dusk Weave' windowclose");
    ASSERT_TRUE(WaitForTheEnd(kEndingPatience)) << "it went on without its window";
    EXPECT_EQ(program->Ended(), 0) << Output();
    ExpectTheChapterSaved();
}

TEST_F(ShippedGame, SavesTheChapterAndEndsWhenItsDisplayGoesAway)
{
    const std::unique_ptr<PrivateDesktop> own = PrivateDesktop::StartAnother(24);
    desktop = own.get();
    SetMoveToGame();
    Start();
    ASSERT_TRUE(Await(kChapter));
    own->Kill();
    ASSERT_TRUE(WaitForTheEnd(kEndingPatience)) << "it went on without its display";
    EXPECT_EQ(program->Ended(), kFailureExitCode) << Output();
    EXPECT_THAT(Output(), HasSubstr("display " + own->GetName()));
    ExpectTheChapterSaved();
    ExpectNoSanitizerReport();
}

TEST_F(ShippedGame, DrawsItsPicturesOnADisplayOfSixteenBits)
{
    const std::unique_ptr<PrivateDesktop> own = PrivateDesktop::StartAnother(16);
    desktop = own.get();
    Start();
    // Its glow and the dialog's blue are colours that a picture drawn as alpha alone would show white.
    ASSERT_TRUE(Press(kFilmSkip, "film-on-16-bits"));
    ASSERT_TRUE(Await(kNameAsked));
}

TEST_F(ShippedGame, EndsAtOnceWhenToldToWhileItsErrorBoxWaits)
{
    fs::remove(installed.Path("DuskWeaveEN.pak"));
    Start();
    ASSERT_TRUE(Await("error-box", ShowsAnything));
    program->Signal(SIGTERM);
    ASSERT_TRUE(WaitForTheEnd(kEndingPatience)) << "the box held it";
    EXPECT_EQ(program->Ended(), 128 + SIGTERM);

    // Nor is the box left behind, waiting for a click.
    bool cleared = false;
    for (const auto limit = Clock::now() + kEndingPatience; !cleared && Clock::now() < limit;
         std::this_thread::sleep_for(100ms))
        cleared = !ShowsAnything(desktop->Screenshot());
    EXPECT_TRUE(cleared) << "something is still on the screen";
}

TEST_F(ShippedGame, EndsAtOnceWithoutADisplayNamingIt)
{
    StartWithoutADisplay();
    ASSERT_TRUE(WaitForTheEnd(kEndingPatience));
    EXPECT_EQ(program->Ended(), kFailureExitCode);
    EXPECT_THAT(Output(), HasSubstr("DISPLAY"));
}
} // namespace
