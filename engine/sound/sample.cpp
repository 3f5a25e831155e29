#include "engine/sound/sample.h"

#include "engine/core/resource_path.h"
#include "engine/sound/drivers/sound_driver.h"
#include "engine/sound/drivers/sound_group.h"
#include "engine/sound/sound_manager.h"

#include <algorithm>

namespace Engine::Sound
{

CSample::CSample(std::shared_ptr<SoundGroupBase> group, std::string_view fileName, bool deferred)
    : m_name(NormalizeResourcePath(fileName)), m_group(std::move(group))
{
    m_group->GetState().deferred = deferred;
}

CSample::~CSample()
{
    const SoundLock lock;
    m_group->GetState().releaseRequested = true;
    if (CSoundDriver* const driver = CSoundManager::Instance().GetDriver())
        driver->RemoveGroup(*m_group);
}

double CSample::GetPlayPosition(bool unwrapped) const
{
    const SoundLock lock;
    if (m_group->GetVoiceCount() == 0 || m_group->GetVoice(0).IsStopped() || m_group->GetRate() == 0)
        return 0.0;
    return static_cast<double>(m_group->GetVoice(0).GetPosition(unwrapped)) / m_group->GetRate();
}

double CSample::GetDuration() const
{
    return m_group->GetRate() == 0 ? 0.0 : static_cast<double>(m_group->GetLength()) / m_group->GetRate();
}

bool CSample::IsPlaying() const
{
    const SoundLock lock;
    return !std::ranges::all_of(m_group->GetVoices(), &SoundVoiceBase::IsStopped);
}

} // namespace Engine::Sound
