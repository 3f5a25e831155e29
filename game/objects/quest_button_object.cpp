#include "game/objects/quest_button_object.h"

#include "engine/sound/sound_part.h"
#include "game/chapter/part_game.h"
#include "game/common/game_services.h"
#include "sdk/place/place_sprite_node.h"

namespace
{
constexpr int kNormalFrame = 0;
constexpr int kGlowingFrame = 1;
/// Per second; the glow fades at half this rate all the time.
constexpr float kGlowRate = 2.0f;
} // namespace

void CQuestButtonObject::Update(double time, double step, bool inCurrentLocation)
{
    CQuestObject::Update(time, step, inCurrentLocation);
    m_glow = Engine::ClampUnit(m_glow - static_cast<float>(step));
}

void CQuestButtonObject::OnHover(double, double step)
{
    if (enabled)
        m_glow = Engine::ClampUnit(m_glow + kGlowRate * static_cast<float>(step));
}

void CQuestButtonObject::Draw(float alpha, Engine::Graphics::CDrawList& list)
{
    CPlaceSpriteNode& sprite = GetPlaceObject().AsSpriteObject();
    sprite.SetFrame(kNormalFrame);
    sprite.Draw(list, 0, 0, false, alpha);
    if (m_glow > 0)
    {
        sprite.SetFrame(kGlowingFrame);
        sprite.Draw(list, 0, 0, false, alpha * m_glow);
    }
}

void CQuestButtonObject::PlayClickSound() const
{
    if (Engine::Sound::CSoundPart* sounds = m_game.GetApplication().GetCommonSoundPart())
        sounds->PlayFX("button1");
}
