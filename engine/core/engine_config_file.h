#pragma once

#include "engine/core/config_file.h"

namespace Engine
{

class CStdGamePlayerProfiles;

/// What the player sets in the options dialog.
struct ConfigOptions
{
    bool fullScreen = true;
    /// The game draws the cursor, and the system's is hidden.
    bool customCursor = false;
    bool use32BitColor = false;
    float effectsVolume = 0.5f;
    float musicVolume = 0.5f;

    bool operator==(const ConfigOptions&) const = default;
};

/// The options and the players' profiles. It accepts no other identifier or version than its own.
class CEngineConfigFile : public CConfigFile
{
public:
    static constexpr uint32_t kDefaultID = 0xFDFDFDFD;
    static constexpr int32_t kDefaultVersion = 0x10000;

    explicit CEngineConfigFile(uint32_t id = kDefaultID, int32_t version = kDefaultVersion) : CConfigFile(id, version)
    {
    }

    bool Serialize(CArchive& archive, int32_t version) override;

    ConfigOptions& GetOptions() { return m_options; }
    const ConfigOptions& GetOptions() const { return m_options; }

    /// Whether the application should attach a profile list.
    bool KeepsProfiles() const { return m_keepsProfiles; }
    void SetKeepsProfiles(bool keeps) { m_keepsProfiles = keeps; }

    /// The list is not owned. Without one the file holds no profiles.
    CStdGamePlayerProfiles* GetProfiles() const { return m_profiles; }
    void SetProfiles(CStdGamePlayerProfiles* profiles) { m_profiles = profiles; }

private:
    ConfigOptions m_options;
    CStdGamePlayerProfiles* m_profiles = nullptr;
    bool m_keepsProfiles = true;
};

} // namespace Engine
