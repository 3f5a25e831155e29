#pragma once

#include <cstdint>
#include <stop_token>

namespace Platform
{

class CSoundMixer;

/// Where the mixed sound goes. It sets the pace, so it is also the clock of whoever keeps the buffers filled.
class ISoundDevice
{
public:
    virtual ~ISoundDevice() = default;

    /// While open, the device draws its frames from the mixer.
    virtual bool Open(CSoundMixer& mixer) = 0;
    virtual void Close() = 0;

    virtual int64_t NowMicroseconds() = 0;
    /// Returns early when a stop is requested.
    virtual void Wait(int64_t microseconds, std::stop_token stop) = 0;
};

/// The system's default output, unless it has been replaced.
ISoundDevice& GetSoundDevice();

/// Only while the device is closed. The replacement is not owned; null brings the system's output back.
void SetSoundDevice(ISoundDevice* device);

/// The mixer whose buffers are heard while the device is open.
CSoundMixer& GetSoundMixer();

/// Counted: each success needs its own `CloseSoundDevice`. Main thread only.
bool OpenSoundDevice();
void CloseSoundDevice();

/// Asks the system to run the calling thread ahead of others. It may refuse.
void RaiseThreadPriority();

} // namespace Platform
