#include "engine/core/thread.h"
#include "tests/engine/sound/sound_rig.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Sound;
using Testing::Heard;

namespace
{

/// Plays in real time through SDL, whose "disk" output writes what a sound card would get.
class SystemDeviceTest : public testing::Test, protected Testing::SoundRig
{
protected:
    SystemDeviceTest()
    {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", folder.Path("output.raw").c_str(), true);
    }

    ~SystemDeviceTest() override { setenv("SDL_AUDIODRIVER", "dummy", true); }

    template <class Condition>
    static void WaitUntil(Condition condition)
    {
        for (int waited = 0; !condition(); ++waited)
        {
            ASSERT_LT(waited, 2000);
            Sleep(0.01);
        }
    }

    std::vector<int16_t> StopAndListen()
    {
        service.Stop();
        return folder.ReadSamples("output.raw");
    }
};

} // namespace

TEST_F(SystemDeviceTest, TonesOfEitherRateKeepPitchAndLengthOnTheirOwnSides)
{
    Start();
    folder.WriteTone("a.wav", 440, 0.5, 22050);
    folder.WriteTone("b.wav", 440, 0.3, 44100);
    LoadBank("<sample id='a' file='a' pan='-100'/><sample id='b' file='b' pan='100'/>");
    const auto part = LoadPart();
    part->PlayFX("a");
    part->PlayFX("b");
    WaitUntil([&] { return !part->IsFXPlaying("a") && !part->IsFXPlaying("b"); });

    const std::vector<int16_t> output = StopAndListen();
    for (const auto& [side, seconds] : {std::pair(0u, 0.5), {1u, 0.3}})
    {
        const Heard heard = Heard(output, side).Trimmed();
        EXPECT_NEAR(heard.Hertz(), 440, 3);
        EXPECT_NEAR(heard.Seconds(), seconds, 0.001);
        EXPECT_NEAR(heard.Level(440), 1.0, 0.01);
    }
}

TEST_F(SystemDeviceTest, AStreamedLoopHasNoGap)
{
    Start();
    folder.WriteTone("a.wav", 440, 0.5);
    LoadBank("<music id='a' file='a'/>");
    const auto part = LoadPart();
    part->PlayMusic("a");
    WaitUntil([&] { return part->GetMusicProgress(true) > 2.1; });

    const Heard heard = Heard(StopAndListen()).Trimmed().Between(0.0, 2.0);
    EXPECT_NEAR(heard.Level(440), 1.0, 0.01);
    EXPECT_LT(heard.LargestJump(), 1100);
}

// Also the test to run under ThreadSanitizer.
TEST_F(SystemDeviceTest, PartsComeAndGoWhileTheMixerRuns)
{
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
        folder.WriteTone(name, 440, 0.2, 22050);
    const std::string records = "<sample id='a' file='a' channels='2' music_fade_depth='50'/>"
                                "<music id='b' file='b' volume='50/90'/><music id='c' file='c' preload='on'/>";

    for (const bool software : {false, true})
    {
        Start({.writeSoundToFile = software});
        LoadBank(records, "music_fade_duration='0.15'");
        for (int round = 0; round < 6; ++round)
        {
            const auto part = LoadPart("game", round % 2 == 1);
            part->PlayMusic("b");
            part->PlayFX("a");
            WaitUntil([&] { return part->GetMusicProgress(true) > 0.0; });
            part->PlayMusic("c");
            CSoundManager::Instance().SetMasterVolume(SoundCategory::Music, static_cast<float>(round) / 6);
            Sleep(0.03 * round);
            if (round == 3)
                LoadBank(records, "", true);
        }
        bank.Unload();
    }
}
