#include "engine/sound/decoders/wav_decoder.h"

#include "engine/core/archive.h"
#include "engine/sound/decoders/ima_adpcm.h"

#include <algorithm>
#include <cstring>

namespace Engine::Sound
{
namespace
{

constexpr int32_t kRiffHeaderBytes = 12;
constexpr uint32_t kFormatBytes = 16;
constexpr uint16_t kPcmTag = 1;
constexpr uint16_t kImaAdpcmTag = 17;

struct RiffChunk
{
    uint32_t id = 0;
    uint32_t size = 0;

    void Serialize(CArchive& archive) { archive.Serialize(id, size); }
};

int32_t BytesPresent(CStream& input, int64_t size)
{
    return static_cast<int32_t>(std::min<int64_t>(size, input.BytesLeft()));
}

/// A chunk of odd size is followed by a pad byte.
int64_t PaddedSize(uint32_t size)
{
    return int64_t{size} + size % 2;
}

/// Passes over chunks for as long as the test says so.
template <class Test>
RiffChunk SkipChunksWhile(CArchive& archive, Test isSkipped)
{
    auto chunk = archive.Read<RiffChunk>();
    for (; isSkipped(chunk.id); chunk = archive.Read<RiffChunk>())
        archive.GetStream().Skip(BytesPresent(archive.GetStream(), PaddedSize(chunk.size)));
    return chunk;
}

} // namespace

struct CSampleDecoderWav::FormatChunk
{
    uint16_t tag = 0;
    uint16_t channels = 0;
    int32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;

    /// In one piece, so that a short read is reported for the whole.
    void Serialize(CArchive& archive)
    {
        std::array<uint8_t, kFormatBytes> bytes;
        archive.ReadBytes(bytes.data(), bytes.size());
        CMemoryStream fields(bytes);
        CArchive(fields, CArchive::Mode::Read)
            .Serialize(tag, channels, rate, bytesPerSecond, blockAlign, bitsPerSample);
    }
};

bool CSampleDecoderWav::BeginDecoding()
{
    CStream& input = Input();
    CArchive archive(input, CArchive::Mode::Read);
    input.Skip(kRiffHeaderBytes);

    const RiffChunk format =
        SkipChunksWhile(archive, [](uint32_t id) { return id == FourCC("WAVE") || id == FourCC("RIFF"); });
    if (format.id != FourCC("fmt ") || format.size < kFormatBytes || !TakeFormat(archive.Read<FormatChunk>()))
        return false;
    input.Skip(BytesPresent(input, PaddedSize(format.size) - kFormatBytes));

    const RiffChunk data = SkipChunksWhile(archive, [](uint32_t id) { return id != FourCC("data"); });
    m_info.length = int64_t{BytesPresent(input, data.size) / m_blockBytes} * m_framesPerBlock;
    m_dataOffset = input.Tell();
    return true;
}

void CSampleDecoderWav::EndDecoding()
{
    m_position = 0;
    m_encodedBlock = std::vector<uint8_t>();
    m_decodedBlock = std::vector<int16_t>();
    m_decodedBlockIndex = -1;
}

bool CSampleDecoderWav::TakeFormat(const FormatChunk& chunk)
{
    if (chunk.channels < 1 || chunk.channels > 2 || chunk.rate <= 0 || chunk.blockAlign == 0)
        return false;
    m_info.rate = chunk.rate;

    if (chunk.tag == kImaAdpcmTag)
    {
        m_info.format = MakeSampleFormat(chunk.channels, 16);
        m_blockBytes = chunk.blockAlign;
        m_framesPerBlock = ImaAdpcmFramesPerBlock(chunk.blockAlign, chunk.channels);
        m_encodedBlock.resize(chunk.blockAlign);
        m_decodedBlock.resize(static_cast<size_t>(m_framesPerBlock * chunk.channels));
        return m_framesPerBlock > 0;
    }

    m_info.format = MakeSampleFormat(chunk.channels, chunk.bitsPerSample);
    m_blockBytes = BytesPerFrame(m_info.format);
    m_framesPerBlock = 1;
    return chunk.tag == kPcmTag && (chunk.bitsPerSample == 8 || chunk.bitsPerSample == 16);
}

void CSampleDecoderWav::Seek(int64_t frame)
{
    if (IsOpen())
        m_position = std::clamp<int64_t>(frame, 0, GetLength());
}

int32_t CSampleDecoderWav::Read(std::span<uint8_t> buffer)
{
    if (!IsOpen())
        return 0;

    const int32_t frameBytes = BytesPerFrame(GetFormat());
    const int64_t frames = std::min<int64_t>(std::ssize(buffer) / frameBytes, GetLength() - m_position);
    buffer = buffer.first(static_cast<size_t>(frames * frameBytes));
    if (!(IsAdpcm() ? ReadAdpcm(buffer) : ReadData(m_position, buffer)))
        return -1;
    m_position += frames;
    return static_cast<int32_t>(buffer.size());
}

bool CSampleDecoderWav::ReadAdpcm(std::span<uint8_t> buffer)
{
    int64_t block = m_position / m_framesPerBlock;
    auto offset = static_cast<size_t>(m_position % m_framesPerBlock * BytesPerFrame(GetFormat()));
    for (; !buffer.empty(); ++block, offset = 0)
    {
        if (block != m_decodedBlockIndex)
        {
            if (!ReadData(block, m_encodedBlock))
                return false;
            DecodeImaAdpcmBlock(m_encodedBlock, ChannelCount(GetFormat()), m_decodedBlock);
            m_decodedBlockIndex = block;
        }

        const std::span<const std::byte> decoded = std::as_bytes(std::span(m_decodedBlock)).subspan(offset);
        const size_t count = std::min(decoded.size(), buffer.size());
        std::memcpy(buffer.data(), decoded.data(), count);
        buffer = buffer.subspan(count);
    }
    return true;
}

bool CSampleDecoderWav::ReadData(int64_t block, std::span<uint8_t> buffer)
{
    Input().Seek(static_cast<int32_t>(m_dataOffset + block * m_blockBytes));
    return Input().Read(buffer.data(), static_cast<int32_t>(buffer.size())) == std::ssize(buffer);
}

} // namespace Engine::Sound
