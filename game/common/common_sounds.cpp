#include "game/common/common_sounds.h"

#include "engine/sound/sound_part.h"
#include "game/common/game_services.h"

namespace
{

void PlayCommonSound(std::string_view id)
{
    const IGameServices* app = IGameServices::Current();
    if (Engine::Sound::CSoundPart* sounds = app ? app->GetCommonSoundPart() : nullptr)
        sounds->PlayFX(id);
}

} // namespace

void PlayClickSound()
{
    PlayCommonSound("button1");
}

void PlayHoverSound()
{
    PlayCommonSound("button2");
}
