#pragma once

#include "engine/sound/decoders/sample_format.h"

#include <span>

namespace Engine::Sound
{

struct SampleInfo
{
    SampleFormat format = SampleFormat::Mono16;
    /// Frames per second.
    int32_t rate = 0;
    int64_t length = 0;
};

/// One segment of a sample stream. Positions and lengths count frames.
class ISampleSource
{
public:
    virtual ~ISampleSource() = default;

    virtual bool Open() = 0;
    virtual void Close() = 0;

    /// The frame that the next `Read` delivers first.
    virtual int64_t GetPosition() = 0;
    virtual void Seek(int64_t frame) = 0;

    /// Takes a buffer of whole frames. Returns the bytes written: 0 at the end, negative on a decoding error.
    virtual int32_t Read(std::span<uint8_t> buffer) = 0;

    /// Known from a successful `Open` on, also after `Close`.
    int64_t GetLength() const { return m_info.length; }
    int32_t GetSampleRate() const { return m_info.rate; }
    SampleFormat GetFormat() const { return m_info.format; }

protected:
    SampleInfo m_info;
};

} // namespace Engine::Sound
