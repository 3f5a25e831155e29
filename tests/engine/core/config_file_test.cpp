#include "engine/core/archive.h"
#include "engine/core/engine_config_file.h"
#include "engine/core/player_profiles.h"
#include "tests/support/captured_log.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"

#include <sys/resource.h>

#include <csignal>

using namespace Engine;
using testing::HasSubstr;

namespace
{

struct Config : CEngineConfigFile
{
    explicit Config(uint32_t id = 7, int32_t version = 2) : CEngineConfigFile(id, version) { SetProfiles(&profiles); }

    CStdGamePlayerProfiles profiles{std::make_unique<CStdGamePlayerProfile>};
};

class ConfigFileTest : public testing::Test
{
protected:
    ConfigFileTest()
    {
        saved.GetOptions() = {false, true, true, 0.25f, 1.0f};
        saved.profiles.AddProfile("Ada");
        saved.profiles.SetActiveProfile(&saved.profiles.AddProfile("Bo"));
        EXPECT_TRUE(saved.Save(path));
    }

    /// Saves a third profile with the disk full after 20 bytes. Never returns.
    void SaveOnFullDisk(void (*onFull)(int))
    {
        const rlimit noCore{0, 0};
        const rlimit limit{20, 20};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onFull);
        saved.profiles.AddProfile("Cy");
        std::_Exit(saved.Save(path));
    }

    Testing::TempFolder folder;
    Testing::CapturedLog log;
    const std::string path = folder.Path("game.cfg");
    Config saved;
};

} // namespace

TEST_F(ConfigFileTest, OptionsAndProfilesSurviveARestart)
{
    Config loaded;
    loaded.profiles.AddProfile("Stale");
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.GetOptions(), saved.GetOptions());
    ASSERT_EQ(loaded.profiles.GetCount(), 2);
    EXPECT_EQ(loaded.profiles.GetProfile(0).GetName(), "Ada");
    EXPECT_EQ(loaded.profiles.GetActiveProfile(), &loaded.profiles.GetProfile(1));
    EXPECT_THAT(folder.ReadText("game.cfg"), testing::Not(HasSubstr("Ada")));
}

TEST_F(ConfigFileTest, AFailedOrKilledSaveLeavesTheOldFile)
{
    CLog::Instance().Close();
    EXPECT_EXIT(SaveOnFullDisk(SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(SaveOnFullDisk(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_FALSE(saved.Save(folder.Path("no/such/folder.cfg")));

    Config loaded;
    EXPECT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.profiles.GetCount(), 2);
}

TEST_F(ConfigFileTest, OnceTheDiskHasRoomAgainTheNextSaveSucceeds)
{
    CLog::Instance().Close();
    const auto saveOnAFullDiskAndAgain = [&] {
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        const rlimit full{20, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        std::signal(SIGXFSZ, SIG_IGN);
        saved.profiles.AddProfile("Cy");
        const bool failedCleanly = !saved.Save(path) && !std::filesystem::exists(path + ".tmp");
        setrlimit(RLIMIT_FSIZE, &room);
        std::_Exit(failedCleanly && saved.Save(path) ? 0 : 1);
    };
    EXPECT_EXIT(saveOnAFullDiskAndAgain(), testing::ExitedWithCode(0), "");

    Config loaded;
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.profiles.GetCount(), 3);
}

TEST_F(ConfigFileTest, AnyChangedByteIsRefused)
{
    const std::vector<uint8_t> good = folder.ReadBytes("game.cfg");
    for (size_t i = 0; i < good.size(); ++i)
    {
        for (const uint8_t flip : {0x01, 0x5A, 0xFF})
        {
            std::vector<uint8_t> bytes = good;
            bytes[i] ^= flip;
            CMemoryStream stream(std::move(bytes));
            EXPECT_FALSE(Config().LoadFromMemory(stream));
            ASSERT_THAT(log.Take(), HasSubstr("Invalid file CRC")) << i;
        }
    }
}

TEST_F(ConfigFileTest, SaysWhyAFileIsRefused)
{
    const auto reason = [&](Config&& config, const std::string& file) { return config.Load(file) ? "" : log.Take(); };
    EXPECT_THAT(reason(Config(8, 2), path), HasSubstr("Incompatible file ID!"));
    EXPECT_THAT(reason(Config(7, 1), path), HasSubstr("Incompatible file version!"));
    EXPECT_THAT(reason(Config(7, 3), path), HasSubstr("Serialize() : FAILED"));
    EXPECT_THAT(reason(Config(), folder.Write("short.cfg", "eleven byte")), HasSubstr("Wrong file size"));
    EXPECT_THAT(reason(Config(), folder.Path("none.cfg")), HasSubstr("Cannot open file"));

    saved.SetProfiles(nullptr);
    saved.Save(path);
    EXPECT_THAT(reason(Config(), path), HasSubstr("Exception : Archive serialization error: Cannot read 4 bytes"));
}

TEST_F(ConfigFileTest, TheBodyHasItsLayoutAndSurvivesDamage)
{
    CMemoryStream body;
    CArchive writer(body, CArchive::Mode::Write);
    saved.Serialize(writer, 2);
    const std::vector<uint8_t> expected = {7,    0,    0, 0, 2, 0, 0, 0,   0,   1,   1, 0,   0,   0x80, 0x3E, 0, 0,
                                           0x80, 0x3F, 2, 0, 0, 0, 3, 'A', 'd', 'a', 2, 'B', 'o', 1,    0,    0, 0};
    EXPECT_EQ(body.CopyBytes(), expected);

    Testing::ExpectSurvivesDamage(expected, [](std::span<const uint8_t> bytes) {
        CMemoryStream stream(bytes);
        CArchive reader(stream, CArchive::Mode::Read);
        Config().Serialize(reader, 2);
    });
}

TEST_F(ConfigFileTest, TheProfileListWatchesNamesAndTheActiveProfile)
{
    CStdGamePlayerProfiles& profiles = saved.profiles;
    EXPECT_TRUE(profiles.HasName("ADA"));
    EXPECT_TRUE(profiles.IsNameUnique(nullptr, "ADA"));
    EXPECT_TRUE(profiles.IsNameUnique(&profiles.GetProfile(0), "Ada"));
    EXPECT_FALSE(profiles.IsNameUnique(&profiles.GetProfile(1), "Ada"));
    EXPECT_EQ(profiles.TrimName(" \tA b\t "), "A b");
    EXPECT_FALSE(profiles.IsNameNotEmpty(" \t"));

    const auto removed = profiles.RemoveProfile(0);
    EXPECT_THAT([&] { profiles.SetActiveProfile(removed.get()); }, Testing::ThrowsWith("(Name = 'Ada')"));
    EXPECT_EQ(profiles.GetActiveProfile()->GetName(), "Bo");
    profiles.RemoveProfile(0);
    EXPECT_EQ(profiles.GetActiveProfile(), nullptr);
}
