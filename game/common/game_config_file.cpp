#include "game/common/game_config_file.h"

#include "engine/core/archive.h"

CGameConfigFile::CGameConfigFile(float effectsVolume, float musicVolume) : CEngineConfigFile(kID, kVersion)
{
    GetOptions().effectsVolume = effectsVolume;
    GetOptions().musicVolume = musicVolume;
}

bool CGameConfigFile::Serialize(Engine::CArchive& archive, int32_t version)
{
    if (!SerializeIdentity(archive))
        return false;
    archive.Serialize(m_screensaverIndex, m_introVideoSeen);
    return CEngineConfigFile::Serialize(archive, version);
}
