#pragma once

#include "engine/controls/slider.h"
#include "game/common/menu/menu_control.h"

/// A slider without arrows. Its sprite's frames are the track, which is shown up to the thumb, and the thumb.
class CMenuSlider : public Engine::Controls::CSlider, public CMenuControl
{
public:
    void CreateArrowButtons() override {}
    int32_t GetTrackLength() const override;
    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    void PostCreate() override;
};
