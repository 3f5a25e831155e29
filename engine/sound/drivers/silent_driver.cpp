#include "engine/sound/drivers/silent_driver.h"

#include "engine/sound/drivers/sound_group.h"

namespace Engine::Sound
{
namespace
{

class SoundVoiceSilent final : public SoundVoiceBase
{
public:
    using SoundVoiceBase::SoundVoiceBase;

    bool Play(const SoundPlayParams&) override { return true; }
    bool Stop() override { return true; }
    bool SetVolume(float) override { return true; }
    bool IsStopped() const override { return true; }
    int64_t GetPosition(bool) const override { return 0; }
    float GetSampleGain() const override { return 0.0f; }
    bool IsFadeDone() const override { return true; }
};

class SoundGroupSilent final : public SoundGroupBase
{
public:
    using SoundGroupBase::SoundGroupBase;

    void AddFile(std::string_view) override {}
    void AddSilence(double) override {}
    void AddFill(double) override {}
    void CreateBuffers() override {}
    int64_t GetLength() const override { return 0; }
    int32_t GetRate() const override { return 0; }

private:
    std::unique_ptr<SoundVoiceBase> CreateVoice() override { return std::make_unique<SoundVoiceSilent>(GetCategory()); }
};

} // namespace

std::shared_ptr<SoundGroupBase> CSoundDriver_NoSound::CreateGroup(int32_t channels, SoundCategory category)
{
    return std::make_shared<SoundGroupSilent>(channels, category);
}

} // namespace Engine::Sound
