#pragma once

#include "engine/sound/decoders/sample_decoder.h"

namespace Engine::Sound
{

/// WAV files of one or two channels: PCM of 8 or 16 bits, or IMA ADPCM.
class CSampleDecoderWav final : public CSampleDecoderBase
{
public:
    using CSampleDecoderBase::CSampleDecoderBase;

    int64_t GetPosition() override { return m_position; }
    void Seek(int64_t frame) override;
    int32_t Read(std::span<uint8_t> buffer) override;

private:
    struct FormatChunk;

    bool BeginDecoding() override;
    void EndDecoding() override;
    bool TakeFormat(const FormatChunk& chunk);

    /// Both fill the whole buffer: with the frames from the position on, or with the stored bytes from a block on.
    bool ReadAdpcm(std::span<uint8_t> buffer);
    bool ReadData(int64_t block, std::span<uint8_t> buffer);

    bool IsAdpcm() const { return m_framesPerBlock > 1; }

    int32_t m_dataOffset = 0;
    int64_t m_position = 0;

    /// A block of PCM is a single frame.
    int32_t m_blockBytes = 0;
    int32_t m_framesPerBlock = 0;

    std::vector<uint8_t> m_encodedBlock;
    std::vector<int16_t> m_decodedBlock;
    int64_t m_decodedBlockIndex = -1;
};

} // namespace Engine::Sound
