#include "engine/sound/drivers/device_buffer.h"
#include "engine/sound/drivers/sound_group.h"
#include "engine/sound/sample_registry.h"
#include "tests/engine/sound/sound_rig.h"
#include "tests/support/manual_sound_device.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Sound;
using Testing::Heard;

namespace
{

/// Runs on both audible drivers.
class PlaybackTest : public testing::TestWithParam<bool>, protected Testing::SoundRig
{
protected:
    PlaybackTest()
    {
        Start({.writeSoundToFile = GetParam()});
        folder.WriteTone("low.wav", 300, 1.0);
        folder.WriteTone("high.wav", 700, 1.0, 22050);
    }

    ~PlaybackTest() override { service.Stop(); }

    Heard Listen(double seconds) { return Heard(device.Advance(seconds)); }

    /// What is heard once a change has come through.
    Heard Settled() { return Listen(0.5).Between(0.3, 0.5); }

    Testing::ManualSoundDevice device;
};

const std::string kTracks = "<music id='low' file='low'/><music id='high' file='high'/>";

} // namespace

INSTANTIATE_TEST_SUITE_P(Drivers, PlaybackTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Software" : "Buffers"; });

TEST_P(PlaybackTest, AnEffectKeepsItsPitchLengthAndVolume)
{
    folder.Run("sox -V1 -D high.wav -b 8 -c 2 coarse.wav");
    LoadBank("<sample id='a' file='high' volume='50'/><sample id='b' file='coarse' volume='50'/>");
    const auto part = LoadPart();
    for (const char* id : {"a", "b"})
    {
        part->PlayFX(id);
        EXPECT_TRUE(part->IsFXPlaying(id));
        const Heard heard = Listen(1.3).Trimmed();
        EXPECT_NEAR(heard.Seconds(), 1.0, 0.001);
        EXPECT_NEAR(heard.Level(700), 0.5, 0.01);
        EXPECT_FALSE(part->IsFXPlaying(id));
    }
}

TEST_P(PlaybackTest, VoicesAddUpToTheLimitAndTheOldestGivesWay)
{
    LoadBank("<sample id='a' file='low' channels='3'/>");
    const auto part = LoadPart();
    for (int i = 0; i < 3; ++i)
        part->PlayFX("a");
    const Heard loud = Settled();
    EXPECT_GT(loud.Level(300), 2.2);
    EXPECT_LT(loud.LargestJump(), 2200);

    part->StopAllFX();
    for (int i = 0; i < 4; ++i)
    {
        Listen(0.2);
        part->PlayFX("a");
    }
    const SoundLock lock;
    const SoundGroupBase& group = *CSoundManager::Instance().GetRegistry()->FindSafe("low")->GetGroup();
    EXPECT_EQ(group.GetVoice(0).GetPosition(false), 0);
    EXPECT_NEAR(group.GetVoice(1).GetPosition(false), 17640, 1024);
}

TEST_P(PlaybackTest, AShortTrackLoopsWithoutAGapAndCountsItsLoops)
{
    LoadBank(kTracks);
    const auto part = LoadPart();
    part->PlayMusic("high");
    const Heard heard = Listen(4.6).Between(0.3, 4.3);
    EXPECT_NEAR(heard.Level(700), 1.0, 0.01);
    EXPECT_LT(heard.LargestJump(), 3300);
    EXPECT_EQ(part->GetMusicLength(), 1.0);
    EXPECT_NEAR(part->GetMusicProgress(true), 4.5, 0.03);
    EXPECT_NEAR(part->GetMusicProgress(false), 0.5, 0.03);
}

TEST_P(PlaybackTest, ATrackStartsAtOnceFromItsRememberedPositionAndEnds)
{
    LoadBank("<music id='a' file='low' loop='no' preload='yes'/>");
    const auto part = LoadPart();
    for (const double start : {0.25, CSoundPart::kRememberedStart})
    {
        part->PlayMusic("a", kMusicChannel, start);
        const Heard heard = Listen(1.1);
        EXPECT_NEAR(heard.Between(0.3, 0.5).Level(300), 1.0, 0.01);
        EXPECT_NEAR(heard.Trimmed().Seconds(), 0.75, 0.001);
        EXPECT_FALSE(part->GetCurrentMusic()->IsPlaying());
        part->StopMusic();
        Listen(0.2);
    }
}

TEST_P(PlaybackTest, TheMasterVolumesActApartAndSilentVoicesPlayOn)
{
    LoadBank("<sample id='a' file='low'/><music id='b' file='high'/>");
    const auto part = LoadPart();
    part->PlayFX("a");
    part->PlayMusic("b");
    CSoundManager::Instance().SetMasterVolume(SoundCategory::Effects, 0.25f);
    const Heard heard = Settled();
    EXPECT_NEAR(heard.Level(300), 0.25, 0.01);
    EXPECT_NEAR(heard.Level(700), 1.0, 0.01);

    CSoundManager::Instance().SetMasterVolume(SoundCategory::Effects, 0.0f);
    CSoundManager::Instance().SetMasterVolume(SoundCategory::Music, 0.0f);
    EXPECT_EQ(Listen(1.0).Between(0.2, 1.0).Trimmed().Seconds(), 0.0);
    EXPECT_FALSE(part->IsFXPlaying("a"));
    EXPECT_NEAR(part->GetMusicProgress(true), 1.4, 0.03);
}

TEST_P(PlaybackTest, APauseHoldsEverythingWhereItIs)
{
    LoadBank("<sample id='a' file='low'/>");
    const auto part = LoadPart();
    part->PlayFX("a");
    const double before = Listen(0.4).Trimmed().Seconds();
    service.PauseAll();
    service.PauseAll();
    EXPECT_EQ(Listen(2.0).Trimmed().Seconds(), 0.0);
    service.ResumeAll();
    EXPECT_NEAR(before + Listen(1.0).Trimmed().Seconds(), 1.0, 0.001);

    service.ResumeAll();
    EXPECT_EQ(Listen(0.3).Trimmed().Seconds(), 0.0);
}

TEST_P(PlaybackTest, WithoutCrossFadeATrackWaitsForItsPredecessor)
{
    LoadBank(kTracks, "music_fade_duration='1' music_cross_fade='off'");
    const auto part = LoadPart();
    part->PlayMusic("low");
    Listen(1.2);
    part->PlayMusic("high");
    const Heard heard = Listen(2.6);
    EXPECT_NEAR(heard.Between(0.5, 0.6).Level(300), 0.55, 0.07);
    EXPECT_NEAR(heard.Between(0.0, 1.0).Level(700), 0.0, 0.01);
    EXPECT_NEAR(heard.Between(2.4, 2.6).Level(700), 1.0, 0.01);
}

TEST_P(PlaybackTest, MusicOutlivesItsLastHandleUntilItHasFadedOut)
{
    LoadBank(kTracks, "music_fade_duration='1'");
    auto part = LoadPart();
    part->PlayMusic("low");
    Listen(1.2);
    const std::weak_ptr<SoundGroupBase> group = part->GetCurrentMusic()->GetGroup();

    part.Reset();
    EXPECT_NEAR(Settled().Level(300), 0.7, 0.07);
    part = LoadPart();
    part->PlayMusic("low");
    EXPECT_EQ(part->GetCurrentMusic()->GetGroup(), group.lock());
    EXPECT_NEAR(Listen(1.0).Between(0.8, 1.0).Level(300), 1.0, 0.01);

    part.Reset();
    Listen(1.4);
    EXPECT_TRUE(group.expired());
    EXPECT_TRUE(CSoundManager::Instance().GetRegistry()->GetSamples().IsEmpty());
}

TEST_P(PlaybackTest, AVoiceFadesAlongItsCurveAndStops)
{
    const auto sample = CSoundManager::Instance().GetRegistry()->AcquireSample("low", {});
    sample->GetGroup()->Play({.loop = true});
    SoundVoiceBase& voice = sample->GetGroup()->GetVoice(0);
    voice.SetFadeCurve([](float level) { return level * level; });
    voice.FadeOut(2.0f, true);
    EXPECT_NEAR(Listen(1.1).Between(1.0, 1.1).Level(300), 0.27, 0.04);
    EXPECT_FALSE(voice.IsFadeDone());
    Listen(1.1);
    EXPECT_TRUE(voice.IsFadeDone());
    EXPECT_TRUE(voice.IsStopped());
}

TEST_P(PlaybackTest, MissingAndEmptyFilesAreSilent)
{
    folder.WriteTone("empty.wav", 1, 0);
    folder.WriteTone("hollow.wav", 1, 0);
    LoadBank("<sample id='a' file='none' channels='2'/><sample id='b' file='empty'/><music id='a' file='gone'/><music "
             "id='b' file='hollow'/>");
    const auto part = LoadPart();
    for (const char* id : {"a", "b"})
    {
        part->PlayFXEx(id, {.loop = true});
        part->PlayMusic(id, kMusicChannel, 3.0);
        EXPECT_EQ(Listen(0.3).Trimmed().Seconds(), 0.0);
        EXPECT_FALSE(part->IsFXPlaying(id));
        EXPECT_FALSE(part->GetCurrentMusic()->IsPlaying());
    }
}

TEST(Recording, ShowsACrossFadeAndTheMusicDuckingUnderAnEffect)
{
    Testing::ManualSoundDevice device;
    Testing::SoundRig rig;
    rig.Start({.writeSoundToFile = true});
    rig.folder.WriteTone("low.wav", 300, 1.0);
    rig.folder.WriteTone("high.wav", 700, 1.0);
    rig.folder.WriteTone("bell.wav", 2000, 0.1);
    rig.LoadBank(kTracks + "<sample id='bell' file='bell' music_fade_volume='40' music_fade_duration='3' "
                           "music_fade_out_duration='1' music_fade_in_duration='1'/>",
                 "music_fade_duration='2'");
    const auto part = rig.LoadPart();
    part->PlayMusic("low");
    device.Advance(3);
    part->PlayMusic("high");
    device.Advance(3);
    part->PlayFX("bell");
    device.Advance(4);
    rig.service.Stop();

    rig.folder.Run("sox sound.wav sound.raw");
    const std::vector<uint8_t> data = rig.folder.ReadBytes("sound.raw");
    EXPECT_TRUE(rig.folder.ReadBytes("sound.wav") == Testing::MakeWave(data, 2, 16, 44100));
    const Heard heard(rig.folder.ReadSamples("sound.raw"));
    EXPECT_NEAR(heard.Seconds(), 10.0, 0.05);

    const double expected[][3] = {{2.5, 1, 0},   {4.0, 0.5, 0.5}, {5.5, 0, 1}, {6.5, 0, 0.7},
                                  {7.5, 0, 0.4}, {8.5, 0, 0.7},   {9.5, 0, 1}};
    for (const auto& [time, low, high] : expected)
    {
        EXPECT_NEAR(heard.Between(time, time + 0.1).Level(300), low, 0.04) << time;
        EXPECT_NEAR(heard.Between(time, time + 0.1).Level(700), high, 0.04) << time;
    }
}

TEST(DeviceUnits, AreHundredthsOfADecibel)
{
    for (const auto& [factor, volume] : {std::pair(2.0f, 0), {1.0f, 0}, {0.5f, -602}, {0.1f, -1999}, {-1.0f, -10000}})
        EXPECT_EQ(ToDeviceVolume(factor), volume);
    for (const auto& [pan, units] : {std::pair(-1.0f, -10000), {0.0f, 0}, {0.5f, 602}, {1.0f, 10000}})
        EXPECT_EQ(ToDevicePan(pan), units);
}
