#pragma once

#include <cstdint>

namespace Engine::Sound
{

/// Which of the two master volumes a sample obeys.
enum class SoundCategory
{
    Effects = 0,
    Music = 1,
};

/// How to play a sample once. Volumes and gains are linear factors.
struct SoundPlayParams
{
    float frequency = 1.0f;
    float volume = 1.0f;
    /// From -1 (left) to 1 (right).
    float pan = 0.0f;
    bool loop = false;
    /// In output frames.
    int64_t startFrame = 0;
    float fadeLevel = 1.0f;
    /// Lowers music under an effect.
    float partGain = 1.0f;
    /// Carries a track's cross-fade.
    float sampleGain = 1.0f;
};

/// Called about ten times a second on the mixing thread, under the sound lock, before the fades move on.
class ISoundTickListener
{
public:
    virtual ~ISoundTickListener() = default;

    virtual void Tick(float elapsedSeconds) = 0;
};

} // namespace Engine::Sound
