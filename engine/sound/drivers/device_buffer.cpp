#include "engine/sound/drivers/device_buffer.h"

#include "engine/core/color.h"
#include "engine/core/float_to_int.h"
#include "engine/core/log.h"
#include "platform/sound_device.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sound
{

std::unique_ptr<Platform::CSoundBuffer> CreateDeviceBuffer(SampleFormat format, int32_t rate, size_t bytes)
{
    auto buffer = Platform::GetSoundMixer().CreateBuffer({ChannelCount(format), BitsPerSample(format), rate}, bytes);
    // The device has one kind of buffer, which stands for both.
    if (!buffer)
        for (const char* kind : {"Software", "Hardware"})
            CLog::Instance().WriteLine("CSoundOutput_DSound::Init() : CreateSoundBuffer(...) [%s] : FAILED", kind);
    return buffer;
}

void WriteDeviceBuffer(Platform::CSoundBuffer& buffer, size_t offset, std::span<const uint8_t> bytes)
{
    const size_t written = buffer.Write(offset, bytes);
    if (written != bytes.size())
        CLog::Instance().WriteLine(
            "Engine::Sound::CSoundDriver_DSound::CBuffer_DSound::Update() : Lock() : Locked %d bytes, but requested %d",
            written, bytes.size());
}

int32_t ToDeviceVolume(float factor)
{
    constexpr double kQuietestFactor = 0.00001;
    const double hundredths = 2000.0 * std::log10(static_cast<double>(ClampUnit(factor)) + kQuietestFactor);
    return std::clamp(FloatToInt(hundredths), Platform::CSoundBuffer::kSilent, 0);
}

int32_t ToDevicePan(float pan)
{
    const int32_t attenuation = ToDeviceVolume(1.0f - std::abs(pan));
    return pan > 0.0f ? -attenuation : attenuation;
}

} // namespace Engine::Sound
