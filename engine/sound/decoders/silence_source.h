#pragma once

#include "engine/sound/decoders/sample_source.h"

namespace Engine::Sound
{

/// Silence in the format of the file that it accompanies.
class CSilenceSource final : public ISampleSource
{
public:
    enum class Kind
    {
        /// Lasts its seconds.
        Gap,
        /// Lengthens the whole stream to its seconds.
        Fill,
    };

    CSilenceSource(Kind kind, double seconds) : m_kind(kind), m_seconds(seconds) {}

    Kind GetKind() const { return m_kind; }
    double GetSeconds() const { return m_seconds; }

    /// Takes over the model's format and rate, and lasts that long. A negative duration counts as none.
    void Shape(const ISampleSource& model, double seconds);

    bool Open() override { return true; }
    void Close() override {}
    int64_t GetPosition() override { return m_position; }
    void Seek(int64_t frame) override { m_position = frame; }
    int32_t Read(std::span<uint8_t> buffer) override;

private:
    Kind m_kind;
    double m_seconds;
    int64_t m_position = 0;
};

} // namespace Engine::Sound
