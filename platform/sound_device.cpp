#include "platform/sound_device.h"

#include "platform/sound_mixer.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>

namespace Platform
{
namespace
{

/// About 12 ms.
constexpr Uint16 kFramesPerCallback = 512;

class CSystemSoundDevice final : public ISoundDevice
{
public:
    bool Open(CSoundMixer& mixer) override
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;

        SDL_AudioSpec wanted{};
        wanted.freq = CSoundMixer::kRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = CSoundMixer::kChannels;
        wanted.samples = kFramesPerCallback;
        wanted.callback = Fill;
        wanted.userdata = &mixer;
        m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (m_device == 0)
        {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(m_device, 0);
        return true;
    }

    void Close() override
    {
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int64_t NowMicroseconds() override
    {
        return std::chrono::floor<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void Wait(int64_t microseconds, std::stop_token stop) override
    {
        std::unique_lock lock(m_waitMutex);
        m_wakeUp.wait_for(lock, stop, std::chrono::microseconds(microseconds), [] { return false; });
    }

private:
    static void Fill(void* mixer, Uint8* stream, int bytes)
    {
        static_cast<CSoundMixer*>(mixer)->Mix(
            {reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t)});
    }

    SDL_AudioDeviceID m_device = 0;
    std::mutex m_waitMutex;
    std::condition_variable_any m_wakeUp;
};

ISoundDevice* replacementDevice = nullptr;
int deviceUsers = 0;

} // namespace

ISoundDevice& GetSoundDevice()
{
    static CSystemSoundDevice systemDevice;
    return replacementDevice ? *replacementDevice : systemDevice;
}

void SetSoundDevice(ISoundDevice* device)
{
    replacementDevice = device;
}

CSoundMixer& GetSoundMixer()
{
    static CSoundMixer mixer;
    return mixer;
}

bool OpenSoundDevice()
{
    if (deviceUsers == 0 && !GetSoundDevice().Open(GetSoundMixer()))
        return false;
    ++deviceUsers;
    return true;
}

void CloseSoundDevice()
{
    if (deviceUsers > 0 && --deviceUsers == 0)
        GetSoundDevice().Close();
}

void RaiseThreadPriority()
{
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
}

} // namespace Platform
