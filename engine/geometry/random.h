#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine
{

/// The engine's random generator. A seed gives the same sequence on every machine, which input demos rely on.
/// A generator belongs to one thread.
class CRandom
{
public:
    explicit CRandom(uint32_t seed = 0);

    /// The shared generator of the main thread, seeded with `ClockSeed` at its first use.
    static CRandom& Instance();

    /// The milliseconds of processor time that the process has used.
    static uint32_t ClockSeed();

    /// Restarts the sequence. The draw count runs on.
    void Seed(uint32_t seed);

    uint32_t Next();

    /// From 0 to 1, both included.
    float NextUnit();

    /// Draws nothing when the two ends are equal.
    float NextRange(float min, float max);

    /// How many values have been drawn since construction; demo playback compares it to notice that it has strayed.
    int32_t GetDrawCount() const { return static_cast<int32_t>(m_drawCount); }
    void SetDrawCount(int32_t count) { m_drawCount = static_cast<uint32_t>(count); }

    /// Set by the application while it draws a frame. It has no effect on the sequence.
    void SetDrawing(bool drawing) { m_drawing = drawing; }

private:
    static constexpr size_t kStateWords = 17;

    void AdvanceLags();

    uint32_t m_drawCount = 0;
    bool m_drawing = false;
    std::array<uint32_t, kStateWords> m_state{};
    size_t m_mixedLag = 0;
    size_t m_accumulatedLag = 1;
};

/// A linear congruential generator of 15-bit values, behind the noise tables and plain shuffles.
class CSimpleRandom
{
public:
    static constexpr int32_t kMax = 0x7FFF;

    /// The shared generator of the main thread. It starts from the seed 1.
    static CSimpleRandom& Instance();

    void Seed(uint32_t seed) { m_state = seed; }

    /// From 0 to `kMax`.
    int32_t Next();

private:
    uint32_t m_state = 1;
};

} // namespace Engine
