// What the menu tells a player whose saves fail or could not be read.

#include "tests/game/menus/menu_fixture.h"
#include "tests/support/common/saved_players.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace
{

std::vector<std::string> NamesIn(std::string_view path)
{
    SavedPlayers saved;
    std::vector<std::string> names;
    if (saved.file.Load(path))
        for (int index = 0; index < saved.profiles.GetCount(); ++index)
            names.emplace_back(saved.Player(index).GetName());
    return names;
}

std::vector<char> BytesOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const fs::path& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A way to keep the game from writing its file of saves, and to let it again.
struct Obstacle
{
    std::string_view name;
    /// Given the data folder, ending in a slash.
    void (*put)(const fs::path& folder);
    void (*remove)(const fs::path& folder);
    /// What the player is told of the cause, and of what was saved before.
    std::string_view cause;
    /// The last good save still stands where the game keeps it.
    bool keepsTheLastSave;
};

const fs::path kFile = "DuskWeaveCE.cfg";

/// Fewer than the file of saves holds.
constexpr rlim_t kFewBytes = 16;

void LimitFileSize(rlim_t bytes)
{
    // A write past the limit then fails with EFBIG rather than ending the process.
    std::signal(SIGXFSZ, bytes == RLIM_INFINITY ? SIG_DFL : SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Rights bind the superuser only while it acts as another user; the real user stays root, so this can be undone.
void ActAsAnOrdinaryUser(bool ordinary)
{
    constexpr uid_t kNobody = 65534;
    if (getuid() == 0)
    {
        EXPECT_EQ(seteuid(ordinary ? kNobody : 0), 0);
    }
}

const Obstacle kObstacles[] = {
    {"FolderInThePlaceOfTheFile",
     [](const fs::path& folder) {
         fs::rename(folder / kFile, folder / "aside");
         fs::create_directories(folder / kFile / "inside");
     },
     [](const fs::path& folder) {
         fs::remove_all(folder / kFile);
         fs::rename(folder / "aside", folder / kFile);
     },
     "a folder stands in the place of the file DuskWeaveCE.cfg, so what was saved before is not there.", false},
    // A limit on the size of the files that the process writes fails them as a full disk does, the log's included.
    {"FullDisk", [](const fs::path&) { LimitFileSize(kFewBytes); },
     [](const fs::path&) { LimitFileSize(RLIM_INFINITY); }, "the disk is full. Nothing saved before is lost.", true},
    {"FileInThePlaceOfTheFolder",
     [](const fs::path& folder) {
         fs::rename(folder, folder.string() + " aside");
         std::ofstream(folder) << "not a folder";
     },
     [](const fs::path& folder) {
         fs::remove(folder);
         fs::rename(folder.string() + " aside", folder);
     },
     "its folder is missing, or a file stands in its place, so what was saved before is not there.", false},
    // The superuser writes into any folder whatever its rights, so under it the game acts as nobody meanwhile.
    {"ReadOnlyFolder",
     [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         ActAsAnOrdinaryUser(true);
     },
     [](const fs::path& folder) {
         ActAsAnOrdinaryUser(false);
         fs::permissions(folder, fs::perms::owner_all);
     },
     "the game may not write in its folder. Nothing saved before is lost.", true},
};

void PrintTo(const Obstacle& obstacle, std::ostream* out)
{
    *out << obstacle.name;
}

class SaveFailureTest : public MenuTest, public testing::WithParamInterface<Obstacle>
{
protected:
    // A failed check must not leave the limit, or another user, to the tests that follow.
    ~SaveFailureTest() override
    {
        LimitFileSize(RLIM_INFINITY);
        ActAsAnOrdinaryUser(false);
    }

    void AddPlayer(std::u16string_view name)
    {
        Press(MainControl::ChangePlayer);
        Press(ProfilesControl::Create);
        EnterName(name);
    }
};

TEST_P(SaveFailureTest, IsToldWithItsCauseAndTheFolderAndTheNextSaveThatCanWriteKeepsEverything)
{
    const Obstacle& obstacle = GetParam();
    StartAs(u"Ada");
    const fs::path folder = fs::path(game.DataFolder()).parent_path();
    const std::vector<char> before = BytesOf(folder / kFile);
    obstacle.put(folder);

    AddPlayer(u"Bo");
    Wait(1.0);
    ASSERT_TRUE(Shows(NoticeControl::Text)) << "a player added while the save fails";
    EXPECT_THAT(TextOf(NoticeControl::Text),
                HasSubstr("Your progress could not be saved: " + std::string(obstacle.cause) +
                          "\nThe next save that can be written keeps everything."));
    EXPECT_EQ(TextOf(NoticeControl::Text).find("Nothing saved before is lost") != std::string::npos,
              obstacle.keepsTheLastSave);
    EXPECT_THAT(TextOf(NoticeControl::Text), HasSubstr(game.DataFolder()));
    Look(std::string("save-failed-") + std::string(obstacle.name));
    Press(NoticeControl::Close);
    EXPECT_FALSE(Shows(NoticeControl::Text));

    // Leaving tries again, and says so before the game is gone.
    Press(MainControl::Exit);
    Press(ExitControl::Yes);
    Wait(1.0);
    EXPECT_FALSE(game.HasQuit());
    EXPECT_THAT(TextOf(NoticeControl::Text), HasSubstr(obstacle.cause));

    obstacle.remove(folder);
    EXPECT_EQ(BytesOf(folder / kFile), before) << "the last good save was touched";
    Press(NoticeControl::Close);
    Wait(1.0);
    EXPECT_TRUE(game.HasQuit());
    game.Stop();
    EXPECT_THAT(NamesIn((folder / kFile).string()), ElementsAre("Ada", "Bo"));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SaveFailureTest, testing::ValuesIn(kObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, LeavingAsksNoMoreThanItCanKeepAndSaysNothingWhenTheSaveIsWritten)
{
    StartAs(u"Ada");
    Press(MainControl::Exit);
    EXPECT_EQ(TextOf(ExitControl::Yes), "Yes");
    EXPECT_THAT(LocaleText("MAINMENU_EXIT_CONFIRM"), testing::Not(HasSubstr("kept")));
    EXPECT_THAT(LocaleText("EXIT_GAME_CONFIRM"), testing::Not(HasSubstr("kept")));
    Press(ExitControl::Yes);
    EXPECT_TRUE(game.HasQuit());
}

/// Ways in which a file of saves comes to be unreadable.
struct Damage
{
    std::string_view name;
    std::vector<char> (*apply)(std::vector<char> bytes);
};

const Damage kDamages[] = {
    {"CutShort",
     [](std::vector<char> bytes) { return std::vector<char>(bytes.begin(), bytes.begin() + bytes.size() / 2); }},
    {"Zeroed", [](std::vector<char> bytes) { return std::vector<char>(bytes.size(), 0); }},
    {"Random",
     [](std::vector<char> bytes) {
         uint32_t state = 2463534242u;
         for (char& byte : bytes)
         {
             state ^= state << 13;
             state ^= state >> 17;
             state ^= state << 5;
             byte = static_cast<char>(state);
         }
         return bytes;
     }},
    {"OneBitFlipped",
     [](std::vector<char> bytes) {
         bytes.at(bytes.size() / 3) ^= 0x10;
         return bytes;
     }},
    {"Empty", [](std::vector<char>) { return std::vector<char>(); }},
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class RefusedFileTest : public MenuTest, public testing::WithParamInterface<Damage>
{
};

TEST_P(RefusedFileTest, IsToldWithWhereItWasKeptBeforeTheBookAsksForAName)
{
    StartAs(u"Ada");
    game.Stop();
    const fs::path folder = fs::path(game.DataFolder()).parent_path();
    const std::vector<char> damaged = GetParam().apply(BytesOf(folder / kFile));
    WriteBytes(folder / kFile, damaged);

    Start();
    Wait(1.0);
    ASSERT_TRUE(Shows(NoticeControl::Text));
    const std::string text = TextOf(NoticeControl::Text);
    EXPECT_THAT(text, HasSubstr("The saved players could not be read: the file DuskWeaveCE.cfg is damaged"));
    EXPECT_THAT(text, HasSubstr("kept, untouched, as DuskWeaveCE.cfg.refused in\n" + game.DataFolder()));
    EXPECT_FALSE(Shows(FirstProfileControl::Edit));
    EXPECT_EQ(BytesOf(folder / "DuskWeaveCE.cfg.refused"), damaged);
    Look(std::string("refused-") + std::string(GetParam().name));

    Press(NoticeControl::Close);
    Wait(1.0);
    EXPECT_TRUE(Shows(FirstProfileControl::Edit));
    EnterName(u"Bo");
    EXPECT_FALSE(Shows(NoticeControl::Text)) << "a save that is written has nothing to tell";

    // Told once: the next start finds a whole file.
    Start();
    EXPECT_FALSE(Shows(NoticeControl::Text));
    ASSERT_NE(game.App().GetCurrentProfile(), nullptr);
    EXPECT_STREQ(Profile().GetName().c_str(), "Bo");
}

INSTANTIATE_TEST_SUITE_P(Damages, RefusedFileTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
