#pragma once

#include "engine/controls/static.h"
#include "game/common/menu/menu_control.h"

/// Shows the frames of a sprite one at a time, with a cross-fade between them.
class CMenuExtrasStatic : public Engine::Controls::CStatic, public CMenuControl
{
public:
    CMenuExtrasStatic();
    ~CMenuExtrasStatic() override;

    /// Starts at the first frame. The sprite's file must outlive the control's use.
    void SetSprite(const Engine::Graphics::CDrawParams* sprite);
    int32_t GetFrame() const { return m_frame; }
    /// Turns to the next or the previous frame, round and round. Ignored during a cross-fade.
    void Step(bool forward);

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    void OnUpdate(double time, double step) override;

private:
    bool IsCrossFading() const { return m_crossFadePending || m_crossFade; }
    void DrawPicture(Engine::Controls::CControlsDrawContext& context, int32_t frame, float opacity) const;

    const Engine::Graphics::CDrawParams* m_sprite = nullptr;
    int32_t m_frame = 0;
    int32_t m_previousFrame = -1;
    bool m_crossFadePending = false;
    Engine::CRefPointer<CEaseInOutTween> m_crossFade;
};
