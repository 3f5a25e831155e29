#pragma once

#include "tests/support/content_folder.h"

#include <span>

namespace Testing
{

/// A content folder in which to make sound files.
class SoundFolder : public ContentFolder
{
public:
    /// Runs a shell command there, for the files that sox and the Vorbis tools make.
    void Run(const std::string& command) const;

    /// A sine tone of half the full amplitude, as 16-bit mono.
    void WriteTone(const std::string& name, int hertz, double seconds, int rate = 44100) const;

    std::vector<int16_t> ReadSamples(std::string_view name, size_t headerBytes = 0) const;
};

/// A PCM WAV file.
std::vector<uint8_t> MakeWave(std::span<const uint8_t> data, int channels, int bits, int rate);

/// One side of a stretch of stereo sound at 44100 Hz.
class Heard
{
public:
    Heard(std::span<const int16_t> stereo, size_t side = 0);

    Heard Between(double from, double to) const;

    /// The amplitude of one frequency, where 1 is that of `WriteTone`.
    double Level(double hertz) const;
    /// From the first sample that is not silent to the last.
    Heard Trimmed() const;
    double Seconds() const;
    double Hertz() const;
    /// The largest difference between neighbouring samples; a gap or a click shows here.
    int LargestJump() const;

private:
    std::vector<int16_t> m_samples;
};

} // namespace Testing
