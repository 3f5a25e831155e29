#include "tests/support/common/saved_players.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <thread>

using namespace Engine;

namespace
{

/// With a byte, two players, the second in the middle of a chapter whose save is all that byte.
struct Config : Testing::SavedPlayers
{
    Config() = default;
    explicit Config(uint8_t saveByte)
    {
        Add("Ada");
        CGamePlayerProfile& playing = Add("Bo");
        profiles.SetActiveProfile(&playing);
        // Large, so that writing it takes long enough to be caught in the middle.
        playing.storySave = CMemoryStream(std::vector<uint8_t>(kSaveSize, saveByte));
    }

    static constexpr size_t kSaveSize = 1 << 20;
};

/// Saves one chapter after another, until it is killed.
[[noreturn]] void KeepSaving(const std::string& path)
{
    Config first(1);
    Config second(2);
    for (;;)
    {
        first.file.Save(path);
        second.file.Save(path);
    }
}

} // namespace

TEST(KilledSave, LeavesTheLastWholeSaveWithEveryPlayer)
{
    const Testing::TempFolder folder;
    const std::string path = folder.Path("game.cfg");
    ASSERT_TRUE(Config(0).file.Save(path));

    // The kills fall anywhere in the first three saves, however fast this machine saves. Under load a saver may not
    // finish a save in that time, so the window widens until both saves have been seen.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Config(1).file.Save(folder.Path("timed.cfg")));
    int64_t window =
        3 * std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();

    constexpr int kLeastKills = 24;
    constexpr int kMostKills = 200;
    constexpr int64_t kWidestWindow = 2'000'000;
    std::mt19937 random(7);
    std::set<int> seen;
    const auto sawBoth = [&] { return seen.contains(1) && seen.contains(2); };
    for (int kill = 0; kill < kMostKills && (kill < kLeastKills || !sawBoth()); ++kill)
    {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            KeepSaving(path);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, window)(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);

        Config loaded;
        ASSERT_TRUE(loaded.file.Load(path)) << "after kill " << kill;
        ASSERT_EQ(loaded.profiles.GetCount(), 2);
        EXPECT_EQ(loaded.profiles.GetProfile(0).GetName(), "Ada");
        const CGamePlayerProfile* playing = loaded.Active();
        ASSERT_NE(playing, nullptr);
        const std::vector<uint8_t> save = playing->storySave.CopyBytes();
        ASSERT_EQ(save.size(), Config::kSaveSize);
        EXPECT_EQ(std::ranges::count(save, save.front()), std::ssize(save));
        seen.insert(save.front());
        if (!sawBoth())
            window = std::min(window + window / 2, kWidestWindow);
    }
    // Else the kills came too early or too late to prove anything.
    EXPECT_TRUE(sawBoth()) << "saw " << seen.size() << " saves";
}
