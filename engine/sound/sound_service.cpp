#include "engine/sound/sound_service.h"

#include "engine/core/log.h"
#include "engine/sound/drivers/buffer_driver.h"
#include "engine/sound/drivers/silent_driver.h"
#include "engine/sound/drivers/software_output.h"
#include "engine/sound/sound_manager.h"

namespace Engine::Sound
{
namespace
{

std::unique_ptr<CSoundDriver> Started(std::unique_ptr<CSoundDriver> driver)
{
    return driver->Init(CSoundService::kSampleRate) ? std::move(driver) : nullptr;
}

std::unique_ptr<CSoundDriver> StartAudibleDriver(const SoundOptions& options)
{
    if (options.noSound)
        return nullptr;
    if (options.writeSoundToFile)
        return Started(std::make_unique<CSoundOutput_DSound>(true));
    return Started(std::make_unique<CSoundDriver_DSound>());
}

} // namespace

CSoundService::CSoundService() = default;

CSoundService::~CSoundService()
{
    try
    {
        Stop();
    }
    catch (const CException& error)
    {
        CLog::Instance().WriteLine("%s", error.GetMessage());
    }
}

bool CSoundService::Start(const SoundOptions& options)
{
    Stop();
    m_driver = StartAudibleDriver(options);
    if (!m_driver)
    {
        CLog::Instance().WriteLine("Switching to NoSound driver...");
        m_driver = Started(std::make_unique<CSoundDriver_NoSound>());
    }
    CSoundManager::Instance().SetDriver(m_driver.get());
    return m_driver && CSoundManager::Instance().Init();
}

void CSoundService::Stop()
{
    if (!m_driver)
        return;

    CSoundManager& manager = CSoundManager::Instance();
    manager.Shutdown();
    const std::unique_ptr<CSoundDriver> driver = std::move(m_driver);
    // The mixing thread never asks the manager for the driver, so it may run on for a moment.
    manager.SetDriver(nullptr);
    driver->Done();
}

void CSoundService::PauseAll()
{
    if (m_driver)
        m_driver->PauseAll();
}

void CSoundService::ResumeAll()
{
    if (m_driver)
        m_driver->ResumeAll();
}

} // namespace Engine::Sound
