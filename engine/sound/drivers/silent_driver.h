#pragma once

#include "engine/sound/drivers/sound_driver.h"

namespace Engine::Sound
{

/// Accepts everything and plays nothing. It opens no file; rates, lengths and positions are 0.
class CSoundDriver_NoSound final : public CSoundDriver
{
public:
    bool Init(int32_t) override { return true; }
    void Done() override {}
    std::shared_ptr<SoundGroupBase> CreateGroup(int32_t channels, SoundCategory category) override;
};

} // namespace Engine::Sound
