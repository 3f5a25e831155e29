#pragma once

#include <memory>

namespace Engine::Sound
{

class CSoundDriver;

struct SoundOptions
{
    bool noSound = false;
    /// Mix in software and leave the mix in "sound.wav".
    bool writeSoundToFile = false;
};

/// Brings sound up and takes it down for the application: owns the driver and lends it to the sound manager.
class CSoundService
{
public:
    static constexpr int kSampleRate = 44100;

    CSoundService();
    /// Stops, and logs what `Stop` would throw.
    ~CSoundService();

    /// Falls back on the silent driver when there is no sound device.
    bool Start(const SoundOptions& options = {});
    /// Throws CException when the recording cannot be written; sound is down all the same.
    void Stop();

    /// Null unless started.
    CSoundDriver* GetDriver() const { return m_driver.get(); }

    /// These do nothing unless started.
    void PauseAll();
    void ResumeAll();

private:
    std::unique_ptr<CSoundDriver> m_driver;
};

} // namespace Engine::Sound
