#pragma once

#include "engine/sound/sample_bank.h"
#include "engine/sound/sound_manager.h"
#include "engine/sound/sound_service.h"
#include "platform/folders.h"
#include "tests/engine/sound/sound_files.h"

namespace Testing
{

/// Sound as the game sets it up, working in a folder of its own.
class SoundRig
{
public:
    SoundRig() { Platform::SetCurrentFolder(folder.Path()); }

    ~SoundRig()
    {
        bank.Unload();
        service.Stop();
        Platform::SetCurrentFolder(m_previousFolder);
        for (const auto category : {Engine::Sound::SoundCategory::Effects, Engine::Sound::SoundCategory::Music})
            Engine::Sound::CSoundManager::Instance().SetMasterVolume(category, 1.0f);
    }

    void Start(const Engine::Sound::SoundOptions& options = {})
    {
        service.Start(options);
        bank.InstallTick();
    }

    /// Loads a bank whose one part, "game", holds these records.
    void LoadBank(const std::string& records, const std::string& settings = "", bool reload = false)
    {
        folder.Write("sound.xml",
                     "<bank " + settings + "><parts><part name='game'>" + records + "</part></parts></bank>");
        bank.LoadFile("sound.xml", reload);
    }

    Engine::CRefPointer<Engine::Sound::CSoundPart> LoadPart(std::string_view name = "game", bool defer = false)
    {
        const auto part = bank.GetPart(name);
        part->Update(defer);
        return part;
    }

    SoundFolder folder;
    Engine::Sound::CSoundService service;
    Engine::Sound::CSampleBank bank;

private:
    std::string m_previousFolder = Platform::GetCurrentFolder();
};

} // namespace Testing
