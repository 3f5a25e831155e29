#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

namespace Engine::Sound
{

/// 1024 frames of 16-bit stereo.
using MixedChunk = std::array<int16_t, 2 * 1024>;

/// Collects mixed sound in memory, to be written out at the end.
class SoundRecorder
{
public:
    void Append(const MixedChunk& chunk) { m_chunks.push_back(chunk); }

    /// The header says 44100 Hz. Failures throw CException.
    void WriteWaveFile(std::string_view path) const;

private:
    std::deque<MixedChunk> m_chunks;
};

} // namespace Engine::Sound
