#pragma once

#include "engine/sound/decoders/sample_decoder.h"

struct OggVorbis_File;

namespace Engine::Sound
{

/// Ogg Vorbis files of one or two channels. The links of a chained file play in order, as far as they keep the first
/// one's channels and rate.
class CSampleDecoderOgg final : public CSampleDecoderBase
{
public:
    explicit CSampleDecoderOgg(std::string_view name);
    ~CSampleDecoderOgg() override;

    int64_t GetPosition() override;
    void Seek(int64_t frame) override;
    int32_t Read(std::span<uint8_t> buffer) override;

private:
    bool BeginDecoding() override;
    void EndDecoding() override;

    static size_t ReadInput(void* buffer, size_t size, size_t count, void* decoder);
    static int SeekInput(void* decoder, int64_t offset, int origin);
    static long TellInput(void* decoder);

    std::unique_ptr<OggVorbis_File> m_vorbis;
    /// Set by a failure to decode, after which the library's state is not to be trusted until the file is opened anew.
    bool m_failed = false;
};

} // namespace Engine::Sound
