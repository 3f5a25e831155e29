#include "engine/sound/drivers/stream_ring.h"

#include <algorithm>

namespace Engine::Sound
{

CStreamRing::CStreamRing(CSampleStream& stream, const ResampleState& resampling, Writer writer)
    : m_stream(stream), m_resampling(resampling), m_writer(std::move(writer)),
      m_staging(static_cast<size_t>(kChunkFrames * BytesPerFrame(stream.GetFormat())))
{
}

void CStreamRing::Prepare(int64_t frame, bool loop)
{
    if (m_preparedFrame == frame && m_loop == loop)
        return;

    m_stream.SeekResampled(m_resampling, frame);
    m_preparedFrame = frame;
    m_loop = loop;
    m_nextChunk = 0;
    for (size_t chunk = 0; chunk < kChunkCount; ++chunk)
        FillNextChunk();
}

bool CStreamRing::Refill(int64_t cursor)
{
    const auto playing = static_cast<size_t>(cursor / kChunkFrames);
    while (m_nextChunk != playing)
        FillNextChunk();
    return m_endFrame != m_chunkStarts[playing];
}

int64_t CStreamRing::GetPosition(int64_t cursor, bool unwrapped) const
{
    const int64_t length = m_stream.GetLengthResampled(m_resampling);
    const int64_t position = m_chunkStarts[static_cast<size_t>(cursor / kChunkFrames)] + cursor % kChunkFrames;
    if (!m_loop || length == 0)
        return std::min(position, length);
    return unwrapped ? position : position % length;
}

void CStreamRing::FillNextChunk()
{
    const int64_t start = m_stream.GetPositionResampled(m_resampling);
    // A decoding error ends the sound where it stands, as its end does.
    const bool ended = m_stream.ReadResampled(m_resampling, m_staging, m_loop).value_or(0) == 0;
    m_endFrame = ended ? std::optional(start) : std::nullopt;

    m_writer(m_nextChunk * m_staging.size(), m_staging);
    m_chunkStarts[m_nextChunk] = start;
    m_nextChunk = (m_nextChunk + 1) % kChunkCount;
}

} // namespace Engine::Sound
