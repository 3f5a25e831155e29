#pragma once

#include "engine/sound/drivers/decoding_group.h"

namespace Engine::Sound
{

/// A group whose voices play device buffers. These hold the sound at its own rate, so that the device converts it.
class SoundGroupDSound final : public DecodingGroup
{
public:
    using DecodingGroup::DecodingGroup;

    void CreateBuffers() override;
    int64_t GetLength() const override { return ToOutputFrames(m_stream.GetLength()); }

    int64_t ToOutputFrames(int64_t sourceFrames) const;
    int64_t ToSourceFrames(int64_t outputFrames) const;

private:
    std::unique_ptr<SoundVoiceBase> CreateVoice() override;
};

} // namespace Engine::Sound
