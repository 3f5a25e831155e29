#include "engine/sound/decoders/sample_stream.h"

#include "engine/sound/decoders/sample_decoder.h"
#include "engine/sound/decoders/silence_source.h"

#include <algorithm>
#include <array>

namespace Engine::Sound
{
namespace
{

constexpr int64_t kOne = ResampleState::kOne;
constexpr double kShortestFill = 0.01;
constexpr size_t kReadAllBytes = 16384;
constexpr size_t kBatchBytes = 12288;

template <class Segment>
std::vector<Segment*> SegmentsOfType(const std::vector<std::unique_ptr<ISampleSource>>& segments)
{
    std::vector<Segment*> found;
    for (const auto& segment : segments)
        if (auto* const match = dynamic_cast<Segment*>(segment.get()))
            found.push_back(match);
    return found;
}

void ShapeSilences(const std::vector<CSilenceSource*>& silences, const ISampleSource& model, double totalSeconds)
{
    for (CSilenceSource* gap : silences)
    {
        if (gap->GetKind() != CSilenceSource::Kind::Gap)
            continue;
        gap->Shape(model, gap->GetSeconds());
        totalSeconds += std::max(gap->GetSeconds(), 0.0);
    }
    for (CSilenceSource* fill : silences)
    {
        const double missing = fill->GetSeconds() - totalSeconds;
        if (fill->GetKind() == CSilenceSource::Kind::Fill)
            fill->Shape(model, missing >= kShortestFill ? missing : 0.0);
    }
}

} // namespace

void CSampleStream::AddFile(std::string_view name)
{
    m_segments.push_back(CSampleDecoderBase::CreateForFile(name));
}

void CSampleStream::AddSilence(double seconds)
{
    m_segments.push_back(std::make_unique<CSilenceSource>(CSilenceSource::Kind::Gap, seconds));
}

void CSampleStream::AddFill(double seconds)
{
    m_segments.push_back(std::make_unique<CSilenceSource>(CSilenceSource::Kind::Fill, seconds));
}

bool CSampleStream::Open()
{
    const std::vector<CSampleDecoderBase*> files = SegmentsOfType<CSampleDecoderBase>(m_segments);
    if (files.empty())
        return false;

    double totalSeconds = 0.0;
    for (CSampleDecoderBase* file : files)
    {
        if (file->IsOpen())
            file->Seek(0);
        else if (!file->Open())
            return false;
        totalSeconds += static_cast<double>(file->GetLength()) / file->GetSampleRate();
    }
    ShapeSilences(SegmentsOfType<CSilenceSource>(m_segments), *files.back(), totalSeconds);
    return true;
}

void CSampleStream::Close()
{
    for (const auto& segment : m_segments)
        segment->Close();
}

void CSampleStream::LoadFilesToMemory()
{
    for (CSampleDecoderBase* file : SegmentsOfType<CSampleDecoderBase>(m_segments))
        file->CopyFileToMemory();
}

int64_t CSampleStream::LengthBefore(size_t segment) const
{
    int64_t length = 0;
    for (size_t i = 0; i < segment; ++i)
        length += m_segments[i]->GetLength();
    return length;
}

int64_t CSampleStream::GetLengthResampled(const ResampleState& state) const
{
    return GetLength() * kOne / state.step;
}

int64_t CSampleStream::GetPosition(bool unwrapped)
{
    if (m_segments.empty())
        return 0;
    return LengthBefore(m_current) + m_segments[m_current]->GetPosition() + (unwrapped ? m_loops * GetLength() : 0);
}

int64_t CSampleStream::GetPositionResampled(const ResampleState& state)
{
    return (GetPosition(true) * kOne + state.fraction) / state.step;
}

void CSampleStream::Seek(int64_t frame)
{
    if (m_segments.empty())
        return;

    frame = std::max<int64_t>(std::min(frame, GetLength() - 1), 0);
    for (m_current = 0; m_current + 1 < m_segments.size() && frame >= m_segments[m_current]->GetLength(); ++m_current)
        frame -= m_segments[m_current]->GetLength();
    m_loops = 0;
    m_segments[m_current]->Seek(frame);
}

void CSampleStream::SeekResampled(ResampleState& state, int64_t frame)
{
    const int64_t position = std::max<int64_t>(frame, 0) * state.step;
    Seek(position / kOne);
    state.fraction = position % kOne;
}

std::optional<size_t> CSampleStream::Read(std::span<uint8_t> buffer, bool loop)
{
    const size_t wholeFrames = buffer.size() / GetFrameBytes() * GetFrameBytes();
    const std::optional<size_t> delivered = m_segments.empty() ? 0 : ReadSegments(buffer.first(wholeFrames), loop);
    std::ranges::fill(buffer.subspan(delivered.value_or(0)), SilenceByte(GetFormat()));
    return delivered;
}

std::optional<size_t> CSampleStream::ReadSegments(std::span<uint8_t> buffer, bool loop)
{
    size_t delivered = 0;
    // A loop without any sound in it ends after one whole round.
    size_t barrenSegments = 0;
    while (delivered < buffer.size())
    {
        const int32_t count = m_segments[m_current]->Read(buffer.subspan(delivered));
        if (count < 0)
            return std::nullopt;
        delivered += static_cast<size_t>(count);
        barrenSegments = count == 0 ? barrenSegments + 1 : 0;
        if (count == 0 && (barrenSegments > m_segments.size() || !MoveToNextSegment(loop)))
            break;
    }
    return delivered;
}

bool CSampleStream::MoveToNextSegment(bool loop)
{
    const bool wraps = m_current + 1 == m_segments.size();
    if (wraps && !loop)
        return false;
    m_current = wraps ? 0 : m_current + 1;
    m_loops += wraps;
    m_segments[m_current]->Seek(0);
    return true;
}

std::optional<size_t> CSampleStream::ReadResampled(ResampleState& state, std::span<uint8_t> buffer, bool loop)
{
    if (state.step == kOne)
        return Read(buffer, loop);

    size_t delivered = 0;
    for (;;)
    {
        const std::optional<size_t> count = ReadBatch(state, buffer.subspan(delivered), loop);
        if (!count)
        {
            // The batches converted before it count for nothing, as with a failed read at the source rate.
            std::ranges::fill(buffer, SilenceByte(GetFormat()));
            return std::nullopt;
        }
        if (*count == 0)
            break;
        delivered += *count;
    }
    std::ranges::fill(buffer.subspan(delivered), SilenceByte(GetFormat()));
    return delivered;
}

std::optional<size_t> CSampleStream::ReadBatch(ResampleState& state, std::span<uint8_t> buffer, bool loop)
{
    const size_t frameBytes = GetFrameBytes();
    const auto wanted = static_cast<int64_t>(buffer.size() / frameBytes);
    if (wanted == 0 || GetLength() == 0)
        return 0;

    std::array<uint8_t, kBatchBytes> scratch;
    const auto needed = static_cast<size_t>(((wanted - 1) * state.step + state.fraction) / kOne + 1);
    const int64_t start = GetPosition(true);
    const std::optional<size_t> bytesRead =
        Read(std::span(scratch).first(std::min(needed * frameBytes, kBatchBytes)), loop);
    if (!bytesRead)
        return std::nullopt;
    const auto read = static_cast<int64_t>(*bytesRead / frameBytes);
    if (read == 0)
        return 0;

    const int64_t produced = std::min(wanted, (read * kOne + state.step - state.fraction - 1) / state.step);
    const size_t bytes = static_cast<size_t>(produced) * frameBytes;
    ResampleNearest(state, GetFormat(), buffer.first(bytes), scratch);

    // What was read and what was passed differ by a frame or so.
    const int64_t passed = state.step * produced + state.fraction;
    state.fraction = passed % kOne;
    if (passed / kOne != read)
        SeekUnwrapped(start + passed / kOne, loop);
    return bytes;
}

void CSampleStream::SeekUnwrapped(int64_t frame, bool loop)
{
    const int64_t length = GetLength();
    Seek(loop ? frame % length : frame);
    if (loop)
        m_loops = frame / length;
    else if (frame >= length)
    {
        // A seek stops at the last frame; reading that reaches the very end.
        std::array<uint8_t, BytesPerFrame(SampleFormat::Stereo16)> lastFrame;
        Read(lastFrame, false);
    }
}

std::vector<uint8_t> CSampleStream::ReadAll()
{
    std::vector<uint8_t> frames;
    std::array<uint8_t, kReadAllBytes> scratch;
    while (const size_t count = Read(scratch, false).value_or(0))
        frames.insert(frames.end(), scratch.data(), scratch.data() + count);
    frames.shrink_to_fit();
    return frames;
}

std::vector<uint8_t> CSampleStream::ReadAllResampled(const ResampleState& state)
{
    std::vector<uint8_t> source = ReadAll();
    if (state.step == kOne || source.empty())
        return source;

    const auto sourceFrames = static_cast<int64_t>(source.size() / GetFrameBytes());
    std::vector<uint8_t> output(static_cast<size_t>((sourceFrames * kOne - state.fraction) / state.step) *
                                GetFrameBytes());
    ResampleNearest(state, GetFormat(), output, source);
    return output;
}

} // namespace Engine::Sound
