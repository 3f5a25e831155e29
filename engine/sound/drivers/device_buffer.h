#pragma once

#include "engine/sound/decoders/sample_format.h"
#include "platform/sound_mixer.h"

namespace Engine::Sound
{

/// A buffer on the sound device; null, with lines in the log, when the device cannot play such a one.
std::unique_ptr<Platform::CSoundBuffer> CreateDeviceBuffer(SampleFormat format, int32_t rate, size_t bytes);

/// Logs when not everything fits.
void WriteDeviceBuffer(Platform::CSoundBuffer& buffer, size_t offset, std::span<const uint8_t> bytes);

/// From a linear factor in 0..1, and from a pan in -1..1, to the device's hundredths of a decibel.
int32_t ToDeviceVolume(float factor);
int32_t ToDevicePan(float pan);

} // namespace Engine::Sound
