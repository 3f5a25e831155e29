#include "engine/core/engine_config_file.h"

#include "engine/core/archive.h"
#include "engine/core/player_profiles.h"

namespace Engine
{

bool CEngineConfigFile::Serialize(CArchive& archive, int32_t version)
{
    if (!SerializeIdentity(archive))
        return false;

    archive.Serialize(m_options.fullScreen, m_options.customCursor, m_options.use32BitColor);
    archive.Serialize(m_options.effectsVolume, m_options.musicVolume);
    if (m_profiles)
        m_profiles->Serialize(archive, version);
    return true;
}

} // namespace Engine
