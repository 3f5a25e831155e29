#include "tests/engine/sound/sound_files.h"

#include "engine/core/archive.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace Testing
{
namespace
{

constexpr double kRate = 44100;
constexpr double kAmplitude = 16384;

double Phase(double hertz, size_t frame, double rate)
{
    return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / rate;
}

} // namespace

void SoundFolder::Run(const std::string& command) const
{
    ASSERT_EQ(std::system(("cd '" + Path() + "' && " + command).c_str()), 0) << command;
}

void SoundFolder::WriteTone(const std::string& name, int hertz, double seconds, int rate) const
{
    std::vector<int16_t> samples(static_cast<size_t>(std::lround(seconds * rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(kAmplitude * std::sin(Phase(hertz, i, rate)));
    Write(name, MakeWave({reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * 2}, 1, 16, rate));
}

std::vector<int16_t> SoundFolder::ReadSamples(std::string_view name, size_t headerBytes) const
{
    const std::vector<uint8_t> bytes = ReadBytes(name);
    std::vector<int16_t> samples((bytes.size() - headerBytes) / 2);
    std::copy_n(bytes.data() + headerBytes, samples.size() * 2, reinterpret_cast<uint8_t*>(samples.data()));
    return samples;
}

std::vector<uint8_t> MakeWave(std::span<const uint8_t> data, int channels, int bits, int rate)
{
    Engine::CMemoryStream stream;
    Engine::CArchive archive(stream, Engine::CArchive::Mode::Write);
    const auto write = [&](auto... fields) { archive.Serialize(fields...); };
    const int size = static_cast<int>(data.size());
    const int frameBytes = channels * bits / 8;
    write(Engine::FourCC("RIFF"), size + 36, Engine::FourCC("WAVE"), Engine::FourCC("fmt "), 16);
    write(uint16_t{1}, uint16_t(channels), rate, rate * frameBytes, uint16_t(frameBytes), uint16_t(bits));
    write(Engine::FourCC("data"), size);
    archive.WriteBytes(data.data(), data.size());
    return stream.CopyBytes();
}

Heard::Heard(std::span<const int16_t> stereo, size_t side)
{
    for (size_t i = side; i < stereo.size(); i += 2)
        m_samples.push_back(stereo[i]);
}

Heard Heard::Between(double from, double to) const
{
    const auto at = [this](double seconds) {
        return m_samples.begin() + std::min(std::lround(seconds * kRate), std::ssize(m_samples));
    };
    Heard part({});
    part.m_samples.assign(at(from), at(to));
    return part;
}

double Heard::Level(double hertz) const
{
    std::complex<double> sum;
    for (size_t i = 0; i < m_samples.size(); ++i)
        sum += std::polar(1.0, Phase(hertz, i, kRate)) * static_cast<double>(m_samples[i]);
    return 2 * std::abs(sum) / static_cast<double>(m_samples.size()) / kAmplitude;
}

Heard Heard::Trimmed() const
{
    Heard part({});
    part.m_samples.assign(std::ranges::find_if(m_samples, std::identity()), m_samples.end());
    while (!part.m_samples.empty() && part.m_samples.back() == 0)
        part.m_samples.pop_back();
    return part;
}

double Heard::Seconds() const
{
    return static_cast<double>(m_samples.size()) / kRate;
}

double Heard::Hertz() const
{
    int crossings = 0;
    for (size_t i = 1; i < m_samples.size(); ++i)
        crossings += (m_samples[i - 1] < 0) != (m_samples[i] < 0);
    return crossings / 2.0 / Seconds();
}

int Heard::LargestJump() const
{
    int largest = 0;
    for (size_t i = 1; i < m_samples.size(); ++i)
        largest = std::max(largest, std::abs(m_samples[i] - m_samples[i - 1]));
    return largest;
}

} // namespace Testing
