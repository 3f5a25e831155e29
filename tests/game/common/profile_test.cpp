#include "engine/core/archive.h"
#include "game/common/game_config_file.h"
#include "game/common/game_player_profile.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

namespace
{

Bytes Write(CGamePlayerProfile& profile)
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    profile.Serialize(archive, CGameConfigFile::kVersion);
    return stream.CopyBytes();
}

void Read(CGamePlayerProfile& profile, std::span<const uint8_t> bytes)
{
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::Mode::Read);
    profile.Serialize(archive, CGameConfigFile::kVersion);
}

} // namespace

TEST(GamePlayerProfile, StoresItsFieldsInTheFilesOrder)
{
    CGamePlayerProfile profile(2);
    profile.expert = true;
    profile.pictureBroken = true;
    profile.storyChapterIndex = 3;
    profile.crystals = 9;
    profile.storySave = CMemoryStream(Bytes{7, 8});
    profile.GetFreePlaySave(5) = CMemoryStream(Bytes{6});
    profile.MarkChapterComplete(1);
    profile.trophies = {false, true};

    Bytes afterName = {1, 0, 0, 0, 1, 0, 1, 0, 3, 0, 0, 0, 9, 0, 0, 0, 1, 0, 2, 0, 0, 0, 7, 8};
    afterName.insert(afterName.end(), 5 * 4, 0);
    afterName.insert(afterName.end(), {1, 0, 0, 0, 6, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 1});
    const Bytes written = Write(profile);
    ASSERT_GT(written.size(), afterName.size());
    EXPECT_EQ(Bytes(written.end() - std::ssize(afterName), written.end()), afterName);

    CGamePlayerProfile copy(2);
    Read(copy, written);
    EXPECT_EQ(Write(copy), written);
    Testing::ExpectSurvivesDamage(written, [&](std::span<const uint8_t> bytes) { Read(copy, bytes); });
}

TEST(GamePlayerProfile, SurplusCompletionFlagsAreDiscarded)
{
    CGamePlayerProfile six;
    six.completionFlags = {1, 0, 1, 0, 0, 1};
    six.trophies[31] = true;
    CGamePlayerProfile five(5);
    Read(five, Write(six));
    EXPECT_THAT(five.completionFlags, testing::ElementsAre(1, 0, 1, 0, 0));
    EXPECT_EQ(five.trophies, six.trophies);
}

TEST(GamePlayerProfile, ProgressFollowsTheChapterOrder)
{
    const int32_t order[] = {2, 3, 1, 0, 4};
    CGamePlayerProfile profile(5);
    profile.SetChapterComplete(1, order);
    EXPECT_THAT(profile.completionFlags, testing::ElementsAre(0, 0, 1, 0, 0));
    EXPECT_FALSE(profile.IsOnlyLastChapterLeft());

    for (const int32_t chapter : {2, 3, 0})
        profile.SetChapterComplete(chapter, order);
    EXPECT_TRUE(profile.IsOnlyLastChapterLeft());
    profile.SetChapterComplete(4, order);
    EXPECT_TRUE(profile.IsGameComplete());
    EXPECT_FALSE(profile.IsOnlyLastChapterLeft());

    profile.gameCompleted = true;
    profile.ResetProgress();
    EXPECT_THAT(profile.completionFlags, testing::Each(0));
    EXPECT_TRUE(profile.gameCompleted);
}

TEST(GamePlayerProfile, FreePlayHasSavesOfItsOwn)
{
    CGamePlayerProfile profile;
    profile.freePlay = true;
    profile.freePlayChapterIndex = 3;
    EXPECT_EQ(&profile.GetCurrentSave(), &profile.freePlaySaves[3]);
    profile.freePlayChapterIndex = 6;
    EXPECT_THAT([&] { profile.GetCurrentSave(); }, Testing::ThrowsWith("Invalid chapter index 6"));
}

TEST(GameConfigFile, KeepsItsOwnFieldsBeforeTheEnginesAndRefusesOtherVersions)
{
    CGameConfigFile config(0.25f, 0.5f);
    config.SetScreensaverIndex(4);
    config.SetIntroVideoSeen(true);
    CMemoryStream stream;
    CArchive writer(stream, CArchive::Mode::Write);
    ASSERT_TRUE(config.Serialize(writer, CGameConfigFile::kVersion));
    Bytes body = stream.CopyBytes();
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 17),
              (Bytes{0x88, 0xAA, 0xDD, 0xFE, 5, 0, 1, 0, 4, 0, 0, 0, 1, 0x88, 0xAA, 0xDD, 0xFE}));

    CGameConfigFile copy;
    const auto read = [&] {
        CMemoryStream source{Bytes(body)};
        CArchive reader(source, CArchive::Mode::Read);
        return copy.Serialize(reader, CGameConfigFile::kVersion);
    };
    ASSERT_TRUE(read());
    EXPECT_EQ(copy.GetScreensaverIndex(), 4);
    EXPECT_EQ(copy.GetOptions().effectsVolume, 0.25f);
    body[4] = 4;
    EXPECT_FALSE(read());
}
