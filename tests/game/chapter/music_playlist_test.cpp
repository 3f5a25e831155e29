#include "game/chapter/music_playlist.h"

#include "tests/engine/sound/sound_rig.h"
#include "tests/support/manual_sound_device.h"

#include <gtest/gtest.h>

namespace
{

class MusicPlaylistTest : public testing::Test
{
protected:
    static constexpr double kStep = 0.1;

    void LoadTracks(const std::string& crossFade)
    {
        rig.folder.WriteTone("low.wav", 400, 2);
        rig.folder.WriteTone("high.wav", 1000, 3);
        rig.folder.Write("xml/MusicPlaylist.xml", "<lists><chapter1><sample_name id='high'/></chapter1>"
                                                  "<chapter2><sample_name id='low'/><note/><sample_name id='high'/>"
                                                  "</chapter2></lists>");
        rig.Start();
        rig.LoadBank("<music id='low' file='low.wav'/><music id='high' file='high.wav'/>",
                     "music_fade_duration='0.5' music_cross_fade='" + crossFade + "'");
        sounds = rig.LoadPart();
    }

    /// The seconds until another track is current; the limit when none comes.
    double PlayUntilNextTrack(CMusicPlaylist& playlist, double limit = 5)
    {
        const auto track = sounds->GetCurrentMusic();
        double seconds = 0;
        for (; seconds < limit && sounds->GetCurrentMusic() == track; seconds += kStep)
        {
            device.Advance(kStep);
            playlist.Update();
        }
        return seconds;
    }

    Testing::ManualSoundDevice device;
    Testing::SoundRig rig;
    Engine::CRefPointer<Engine::Sound::CSoundPart> sounds;
};

TEST_F(MusicPlaylistTest, TracksOverlapByTheCrossFadeAndWrapAround)
{
    LoadTracks("true");
    CMusicPlaylist playlist(*sounds, "chapter2");
    playlist.Play();

    EXPECT_NEAR(PlayUntilNextTrack(playlist), 1.5, 0.25);
    EXPECT_NEAR(PlayUntilNextTrack(playlist), 2.5, 0.25);
    EXPECT_NEAR(PlayUntilNextTrack(playlist), 1.5, 0.25);
}

TEST_F(MusicPlaylistTest, WithoutCrossFadeATrackPlaysToItsEnd)
{
    LoadTracks("false");
    CMusicPlaylist playlist(*sounds, "chapter2");
    playlist.Play();

    EXPECT_NEAR(PlayUntilNextTrack(playlist), 2.0, 0.25);
}

TEST_F(MusicPlaylistTest, AnUnknownListLeavesTheMusicAlone)
{
    LoadTracks("true");
    sounds->PlayMusic("low");
    CMusicPlaylist playlist(*sounds, "chapter9");
    playlist.Play();

    EXPECT_GE(PlayUntilNextTrack(playlist, 3), 3);
}

} // namespace
