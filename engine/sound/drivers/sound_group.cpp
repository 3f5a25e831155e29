#include "engine/sound/drivers/sound_group.h"

#include "engine/sound/sound_manager.h"

#include <algorithm>

namespace Engine::Sound
{

bool SoundGroupBase::CreateVoices()
{
    m_voices.resize(static_cast<size_t>(std::max(m_channels, 1)));
    std::ranges::generate(m_voices, [this] { return CreateVoice(); });
    return true;
}

bool SoundGroupBase::Play(const SoundPlayParams& params)
{
    const SoundLock lock;
    auto voice = std::ranges::find_if(m_voices, &SoundVoiceBase::IsStopped);
    if (voice == m_voices.end())
        voice = std::ranges::max_element(m_voices, {}, [](const auto& playing) { return playing->GetPosition(false); });
    if (voice != m_voices.end())
        (*voice)->Play(params);
    return true;
}

} // namespace Engine::Sound
