#include "tools/content/synthesiser.h"

#include "engine/core/float_to_int.h"

#include <complex>
#include <numbers>
#include <random>

namespace Content
{
namespace
{

using Channel = std::vector<float>;
using Stereo = std::array<Channel, 2>;

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr float kLongestRing = 4.0f;

struct Partial
{
    float ratio;
    float level;
    /// Seconds in which it sinks to a third; 0 holds it for as long as the note lasts.
    float decay;
};

struct Instrument
{
    std::string_view name;
    float attack;
    /// How long it goes on after the note's own length.
    float release;
    std::vector<Partial> partials;
    /// Above 0, the partials are bands of noise of this relative width instead of tones.
    float noiseWidth = 0.0f;
};

// clang-format off
const Instrument kInstruments[] = {
    {"celesta", 0.002f, 2.2f,  {{1, 1, 0.7f}, {2, 0.12f, 0.3f}, {4, 0.22f, 0.12f}, {6.8f, 0.06f, 0.05f}}},
    {"bell",    0.002f, 3.5f,  {{0.5f, 0.35f, 1.4f}, {1, 1, 1.1f}, {2.01f, 0.5f, 0.7f}, {2.76f, 0.35f, 0.4f}, {5.4f, 0.2f, 0.15f}}},
    {"harp",    0.003f, 2.0f,  {{1, 1, 0.8f}, {2, 0.45f, 0.45f}, {3, 0.22f, 0.25f}, {4, 0.1f, 0.15f}, {5, 0.05f, 0.1f}}},
    {"strings", 0.6f,   1.2f,  {{0.998f, 0.5f, 0}, {1.002f, 0.5f, 0}, {1.997f, 0.2f, 0}, {2.003f, 0.2f, 0}, {3, 0.12f, 0}, {4.004f, 0.05f, 0}}},
    {"flute",   0.07f,  0.25f, {{1, 1, 0}, {1.004f, 0.15f, 0}, {2, 0.2f, 0}, {3, 0.06f, 0}}},
    {"bass",    0.01f,  0.6f,  {{1, 1, 1.4f}, {2, 0.4f, 0.7f}, {3, 0.15f, 0.3f}}},
    {"wood",    0.001f, 0.15f, {{1, 1, 0.035f}, {2.3f, 0.5f, 0.02f}, {4.1f, 0.3f, 0.01f}}},
    {"metal",   0.001f, 0.5f,  {{1, 1, 0.12f}, {1.47f, 0.7f, 0.09f}, {2.09f, 0.6f, 0.07f}, {3.39f, 0.4f, 0.04f}}},
    {"wind",    0.35f,  0.7f,  {{1, 1, 0}, {2.2f, 0.3f, 0}}, 0.25f},
    {"rustle",  0.02f,  0.12f, {{1, 1, 0.15f}, {2.5f, 0.6f, 0.08f}}, 0.8f},
    {"thud",    0.002f, 0.4f,  {{1, 1, 0.09f}, {3, 0.3f, 0.03f}}, 0.4f},
};
// clang-format on

struct Note
{
    const Instrument* instrument;
    double frequency;
    float start;
    float length;
    float gain;
    float pan;
};

size_t ToSamples(float seconds)
{
    return Engine::FloatToInt<size_t>(seconds * kSampleRate);
}

/// "A4" is 440 Hz; '#' and 'b' follow the letter.
double FrequencyOf(std::string_view pitch, int transposition, const Element& voice)
{
    const size_t letter = std::string_view("C D EF G A B").find(pitch.front());
    if (letter == std::string_view::npos || pitch.size() < 2)
        voice.Fail("'%s' is not a pitch", pitch);

    const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    const float octave = voice.ToNumber(pitch.substr(accidental ? 2 : 1));
    const double semitonesAboveA4 = (octave - 4) * 12 + int(letter) - 9 + accidental + transposition;
    return 440.0 * std::exp2(semitonesAboveA4 / 12.0);
}

/// Returns the time at which the voice ends.
float ReadVoice(const Element& voice, float secondsPerBeat, int transposition, std::vector<Note>& notes)
{
    const auto instrument = std::ranges::find(kInstruments, voice.Text("instrument"), &Instrument::name);
    if (instrument == std::end(kInstruments))
        voice.Fail("there is no instrument '%s'", voice.Text("instrument"));

    float time = voice.Number("start", 0.0f) * secondsPerBeat;
    float length = secondsPerBeat;
    for (int round = voice.Integer("repeat", 1); round > 0; --round)
        for (const std::string& word : Split(voice.Text("notes"), " |\n"))
        {
            const size_t colon = word.find(':');
            if (colon != std::string::npos)
                length = voice.ToNumber(word.substr(colon + 1)) * secondsPerBeat;
            for (const std::string& pitch : Split(word.substr(0, colon), "+-"))
                notes.push_back({instrument, FrequencyOf(pitch, transposition + voice.Integer("transpose", 0), voice),
                                 time, length, voice.Number("gain", 1.0f), voice.Number("pan", 0.0f)});
            time += length;
        }
    return time;
}

/// A partial is a resonator: struck once it gives a tone, fed with noise a band of noise.
void AddPartial(const Note& note, const Partial& partial, std::minstd_rand& random, Channel& wave)
{
    const double angle = kTurn * note.frequency * partial.ratio / kSampleRate;
    if (angle >= std::numbers::pi)
        return;

    const double damping = std::exp(-angle * note.instrument->noiseWidth / 2.0);
    const double noiseLevel = 2.0 * std::sqrt(1.0 - damping * damping);
    const double fading = partial.decay > 0.0f ? std::exp(-1.0 / (partial.decay * kSampleRate)) : 1.0;
    const std::complex<double> turn = std::polar(damping, angle);

    std::complex<double> state = noiseLevel > 0.0 ? 0.0 : 1.0;
    double level = partial.level;
    for (float& sample : wave)
    {
        state *= turn;
        if (noiseLevel > 0.0)
            state += noiseLevel * (double(random()) / random.max() - 0.5);
        sample += static_cast<float>(state.imag() * level);
        level *= fading;
    }
}

void AddNote(const Note& note, std::minstd_rand& random, Stereo& mix)
{
    const Instrument& instrument = *note.instrument;
    Channel wave(ToSamples(note.length + instrument.release));
    for (const Partial& partial : instrument.partials)
        AddPartial(note, partial, random, wave);

    const size_t start = ToSamples(note.start);
    for (size_t index = 0; index < wave.size() && start + index < mix[0].size(); ++index)
    {
        const float rise = std::min(1.0f, float(index) / (instrument.attack * kSampleRate));
        const float fall = std::min(1.0f, float(wave.size() - index) / (instrument.release * kSampleRate));
        const float sample = wave[index] * rise * fall * note.gain;
        mix[0][start + index] += sample * (1.0f - note.pan);
        mix[1][start + index] += sample * (1.0f + note.pan);
    }
}

/// Damped echoes of unrelated lengths, which together sound like a hall.
void AddHall(Channel& channel, float amount, size_t spread)
{
    constexpr size_t kEchoLengths[] = {1427, 1693, 1979, 2311, 2707, 3181};
    constexpr float kFeedback = 0.8f;
    constexpr float kBrightness = 0.55f;

    const Channel dry = channel;
    for (const size_t length : kEchoLengths)
    {
        Channel line(length + spread);
        float muffled = 0.0f;
        for (size_t index = 0; index < dry.size(); ++index)
        {
            float& slot = line[index % line.size()];
            channel[index] += slot * amount / std::size(kEchoLengths);
            muffled = std::lerp(muffled, slot, kBrightness);
            slot = dry[index] + muffled * kFeedback;
        }
    }
}

void WrapAround(Channel& channel, size_t length)
{
    for (size_t index = length; index < channel.size(); ++index)
        channel[index % length] += channel[index];
    channel.resize(length);
}

std::vector<int16_t> Normalise(const Stereo& mix, float level)
{
    float peak = 1e-6f;
    for (const Channel& channel : mix)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));

    std::vector<int16_t> samples;
    for (size_t index = 0; index < mix[0].size(); ++index)
        for (const Channel& channel : mix)
            samples.push_back(Engine::FloatToInt<int16_t>(channel[index] / peak * level * INT16_MAX));
    return samples;
}

void TrimSilence(std::vector<int16_t>& samples)
{
    constexpr int kInaudible = 24;
    while (samples.size() > 2 && std::abs(samples.back()) < kInaudible && std::abs(samples.rbegin()[1]) < kInaudible)
        samples.resize(samples.size() - 2);
}

} // namespace

std::vector<int16_t> Synthesise(const Element& sound, int transposition, bool looping)
{
    std::vector<Note> notes;
    float duration = 0.0f;
    for (const Element& voice : sound.children)
        duration = std::max(duration, ReadVoice(voice, 60.0f / sound.Number("tempo", 60.0f), transposition, notes));
    if (duration <= 0.0f)
        sound.Fail("has no notes");

    Stereo mix;
    mix.fill(Channel(ToSamples(duration + kLongestRing)));
    std::minstd_rand random;
    for (const Note& note : notes)
        AddNote(note, random, mix);

    constexpr size_t kStereoSpread = 31;
    for (size_t side = 0; side < mix.size(); ++side)
    {
        AddHall(mix[side], sound.Number("hall", 0.5f), side * kStereoSpread);
        if (looping)
            WrapAround(mix[side], ToSamples(duration));
    }

    std::vector<int16_t> samples = Normalise(mix, sound.Number("level", 0.6f));
    if (!looping)
        TrimSilence(samples);
    return samples;
}

} // namespace Content
