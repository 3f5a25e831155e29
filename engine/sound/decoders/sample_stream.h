#pragma once

#include "engine/sound/decoders/resample.h"
#include "engine/sound/decoders/sample_source.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine::Sound
{

/// A sample's file and the silences round it, read as one run of frames. It has one user at a time.
class CSampleStream
{
public:
    /// Throws CException for a file that is neither WAV nor Ogg. A missing file is logged, and `Open` then fails.
    void AddFile(std::string_view name);
    void AddSilence(double seconds);
    /// Silence that lengthens the whole stream to that total.
    void AddFill(double seconds);

    /// Opens or rewinds every segment. False when a file cannot be played, or there is none.
    bool Open();
    /// The format, the rate and the length remain known.
    void Close();
    void LoadFilesToMemory();

    SampleFormat GetFormat() const { return m_segments.empty() ? SampleFormat::Mono16 : m_segments[0]->GetFormat(); }
    int32_t GetSampleRate() const { return m_segments.empty() ? 0 : m_segments[0]->GetSampleRate(); }

    int64_t GetLength() const { return LengthBefore(m_segments.size()); }
    int64_t GetLengthResampled(const ResampleState& state) const;

    /// An unwrapped position counts the loops completed since the last seek.
    int64_t GetPosition(bool unwrapped);
    int64_t GetPositionResampled(const ResampleState& state);

    /// A frame beyond the end means the last one.
    void Seek(int64_t frame);
    void SeekResampled(ResampleState& state, int64_t frame);

    /// Return the bytes delivered, and leave silence in the rest of the buffer. After a decoding error they return
    /// nothing, and the buffer holds only silence.
    std::optional<size_t> Read(std::span<uint8_t> buffer, bool loop);
    std::optional<size_t> ReadResampled(ResampleState& state, std::span<uint8_t> buffer, bool loop);

    /// Everything from the position up to the end, or up to a decoding error.
    std::vector<uint8_t> ReadAll();
    std::vector<uint8_t> ReadAllResampled(const ResampleState& state);

private:
    int64_t LengthBefore(size_t segment) const;
    size_t GetFrameBytes() const { return static_cast<size_t>(BytesPerFrame(GetFormat())); }

    std::optional<size_t> ReadSegments(std::span<uint8_t> buffer, bool loop);
    bool MoveToNextSegment(bool loop);
    std::optional<size_t> ReadBatch(ResampleState& state, std::span<uint8_t> buffer, bool loop);
    void SeekUnwrapped(int64_t frame, bool loop);

    std::vector<std::unique_ptr<ISampleSource>> m_segments;
    size_t m_current = 0;
    int64_t m_loops = 0;
};

} // namespace Engine::Sound
