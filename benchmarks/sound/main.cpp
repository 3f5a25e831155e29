#include "benchmarks/support/comparison.h"
#include "engine/core/file_manager.h"
#include "engine/sound/drivers/buffer_group.h"
#include "engine/sound/drivers/software_group.h"
#include "engine/sound/drivers/sound_recorder.h"
#include "platform/folders.h"
#include "platform/sound_device.h"
#include "platform/sound_mixer.h"

#include <random>

namespace
{

using namespace Engine::Sound;

constexpr int kRate = 44100;
constexpr int kVoices = 32;
constexpr int kChunks = 43;
constexpr size_t kChunkSamples = std::tuple_size_v<MixedChunk>;
constexpr double kMixedSeconds = kChunks * (kChunkSamples / 2.0) / kRate;
constexpr double kBudget = kMixedSeconds / 200;

/// Sets all voices looping over a second of stereo noise; `converted` of them at a pitch that needs interpolation.
void StartVoices(SoundGroupBase& group, int converted)
{
    std::mt19937 random;
    SoundRecorder noise;
    for (int i = 0; i < kChunks; ++i)
    {
        MixedChunk chunk;
        std::ranges::generate(chunk, [&] { return static_cast<int16_t>(random()); });
        noise.Append(chunk);
    }
    const std::string path =
        Platform::GetTemporaryFolder() + "/noise" + std::to_string(std::random_device()()) + ".wav";
    noise.WriteWaveFile(path);

    group.AddFile(path);
    group.CreateVoices();
    group.CreateBuffers();
    std::remove(path.c_str());
    for (int voice = 0; voice < kVoices; ++voice)
        if (!group.GetVoice(voice).Play({.frequency = voice < converted ? 0.7f : 1.0f, .volume = 0.1f, .loop = true}))
            std::abort();
}

template <int kConverted>
void MixOnTheDevice(benchmark::State& state)
{
    SoundGroupDSound group(kVoices, SoundCategory::Effects, kRate);
    StartVoices(group, kConverted);
    MixedChunk output;
    for (auto _ : state)
    {
        for (int i = 0; i < kChunks; ++i)
            Platform::GetSoundMixer().Mix(output);
        benchmark::DoNotOptimize(output);
    }
}

void MixInTheEngine(benchmark::State& state)
{
    SoundGroupSoftware group(kVoices, SoundCategory::Effects, kRate);
    StartVoices(group, 0);
    for (auto _ : state)
    {
        for (int i = 0; i < kChunks; ++i)
        {
            std::array<int32_t, kChunkSamples> sums{};
            group.MixVoices(sums);
            benchmark::DoNotOptimize(sums);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    Engine::CFileManager::Instance().SetAllowLooseFiles(true);
    Bench::Within("32 voices / 200 x real time", kBudget, MixOnTheDevice<0>);
    Bench::Within("32 voices, all converted / 200 x real time", kBudget, MixOnTheDevice<kVoices>);
    Bench::Within("32 voices, software output / 200 x real time", kBudget, MixInTheEngine);
    return Bench::Run(argc, argv);
}
