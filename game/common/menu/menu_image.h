#pragma once

#include "engine/controls/base_control.h"
#include "game/common/menu/menu_control.h"

/// The sprite of its place object, stretched over its rectangle. It appears with the second frame drawn.
class CMenuImage : public Engine::Controls::CBaseControl, public CMenuControl
{
public:
    void Draw(Engine::Controls::CControlsDrawContext& context) override;

private:
    const Engine::Graphics::CDrawParams* m_sprite = nullptr;
};
