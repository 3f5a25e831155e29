#pragma once

#include "engine/sound/decoders/sample_stream.h"
#include "engine/sound/drivers/sound_group.h"

namespace Engine::Sound
{

/// A group that has a sound: the common ground of the drivers that can be heard.
class DecodingGroup : public SoundGroupBase
{
public:
    DecodingGroup(int32_t channels, SoundCategory category, int32_t outputRate)
        : SoundGroupBase(channels, category), m_outputRate(outputRate)
    {
    }

    void AddFile(std::string_view name) override { m_stream.AddFile(name); }
    void AddSilence(double seconds) override { m_stream.AddSilence(seconds); }
    void AddFill(double seconds) override { m_stream.AddFill(seconds); }

    int32_t GetRate() const override { return m_stream.GetLength() > 0 ? m_outputRate : 0; }

    CSampleStream& GetStream() { return m_stream; }

protected:
    CSampleStream m_stream;
    const int32_t m_outputRate;
};

} // namespace Engine::Sound
