#include "engine/sound/decoders/silence_source.h"

#include "engine/core/float_to_int.h"

#include <algorithm>

namespace Engine::Sound
{

void CSilenceSource::Shape(const ISampleSource& model, double seconds)
{
    m_info = {model.GetFormat(), model.GetSampleRate(), std::max(FloatToInt(seconds * model.GetSampleRate()), 0)};
    m_position = 0;
}

int32_t CSilenceSource::Read(std::span<uint8_t> buffer)
{
    const int32_t frameBytes = BytesPerFrame(GetFormat());
    const int64_t frames = std::clamp<int64_t>(GetLength() - m_position, 0, std::ssize(buffer) / frameBytes);
    std::fill_n(buffer.begin(), frames * frameBytes, SilenceByte(GetFormat()));
    m_position += frames;
    return static_cast<int32_t>(frames * frameBytes);
}

} // namespace Engine::Sound
