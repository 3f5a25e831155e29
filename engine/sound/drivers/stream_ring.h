#pragma once

#include "engine/sound/decoders/sample_stream.h"

#include <array>
#include <functional>
#include <optional>

namespace Engine::Sound
{

/// Keeps a looping buffer of four chunks filled from a stream, ahead of the voice that plays it.
/// Frames are the ring's own: those of the stream after the rate conversion, if there is one.
class CStreamRing
{
public:
    static constexpr int64_t kChunkFrames = 17640;
    static constexpr size_t kChunkCount = 4;
    static constexpr int64_t kFrames = kChunkFrames * kChunkCount;

    /// Puts bytes into the voice's buffer.
    using Writer = std::function<void(size_t offset, std::span<const uint8_t> bytes)>;

    CStreamRing(CSampleStream& stream, const ResampleState& resampling, Writer writer);

    /// Fills the whole ring, which then has to be played from its start. Costs nothing when that has been done already.
    void Prepare(int64_t frame, bool loop);
    /// From here on the ring no longer holds what was prepared.
    void BeginPlaying() { m_preparedFrame.reset(); }

    /// Refills the chunks that the cursor has left. False once the cursor has passed the last of the sound.
    bool Refill(int64_t cursor);

    /// The frame of the sound that lies under the cursor.
    int64_t GetPosition(int64_t cursor, bool unwrapped) const;

private:
    void FillNextChunk();

    CSampleStream& m_stream;
    ResampleState m_resampling;
    Writer m_writer;
    std::vector<uint8_t> m_staging;

    std::array<int64_t, kChunkCount> m_chunkStarts{};
    size_t m_nextChunk = 0;
    std::optional<int64_t> m_preparedFrame;
    bool m_loop = false;
    /// Where the stream stood when it last gave nothing.
    std::optional<int64_t> m_endFrame;
};

} // namespace Engine::Sound
