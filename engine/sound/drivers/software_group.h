#pragma once

#include "engine/sound/drivers/decoding_group.h"

namespace Engine::Sound
{

/// A group whose voices the engine mixes itself. They know neither pan nor frequency.
class SoundGroupSoftware final : public DecodingGroup
{
public:
    using DecodingGroup::DecodingGroup;

    void CreateBuffers() override;
    int64_t GetLength() const override { return m_stream.GetLengthResampled(m_resampling); }

    /// Adds the playing voices to stereo frames on the scale of 16 bits, and moves them on.
    void MixVoices(std::span<int32_t> mix);

private:
    class SoundVoiceSoftware;

    std::unique_ptr<SoundVoiceBase> CreateVoice() override;
    void StoreSamples(size_t offset, std::span<const uint8_t> bytes);

    ResampleState m_resampling;
    /// What all voices play, at the output rate and widened to 16 bits: the whole sound, or the ring of a streamed one.
    std::vector<int16_t> m_samples;
};

} // namespace Engine::Sound
