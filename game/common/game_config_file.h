#pragma once

#include "engine/core/engine_config_file.h"

/// The game's options and profiles. `GetOptions()` is the record that the options dialog edits.
class CGameConfigFile final : public Engine::CEngineConfigFile
{
public:
    static constexpr uint32_t kID = 0xFEDDAA88;
    static constexpr int32_t kVersion = 0x10005;
    static constexpr std::string_view kFileName = "DuskWeave.cfg";
    static constexpr std::string_view kCollectorsFileName = "DuskWeaveCE.cfg";

    static constexpr float kDefaultEffectsVolume = 0.8f;
    static constexpr float kDefaultMusicVolume = 0.7f;

    explicit CGameConfigFile(float effectsVolume = kDefaultEffectsVolume, float musicVolume = kDefaultMusicVolume);

    /// Refuses every version but its own.
    bool Serialize(Engine::CArchive& archive, int32_t version) override;

    /// The background that the player chose for the screensaver, from 0.
    int32_t GetScreensaverIndex() const { return m_screensaverIndex; }
    void SetScreensaverIndex(int32_t index) { m_screensaverIndex = index; }

    /// Once seen, the video can be skipped at once.
    bool IsIntroVideoSeen() const { return m_introVideoSeen; }
    void SetIntroVideoSeen(bool seen) { m_introVideoSeen = seen; }

private:
    int32_t m_screensaverIndex = 0;
    bool m_introVideoSeen = false;
};
