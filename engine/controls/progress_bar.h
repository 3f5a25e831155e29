#pragma once

#include "engine/controls/base_control.h"

namespace Engine::Graphics
{
class CDrawParams;
}

namespace Engine::Controls
{

/// Shows a value by cropping the sprite of its place object: frame 0 is the filled part, an optional frame 1 the rest.
class CProgressBar : public CBaseControl
{
public:
    int32_t GetMaximum() const { return m_maximum; }
    void SetRange(int32_t minimum, int32_t maximum);

    int32_t GetPosition() const { return m_position; }
    /// Clamps the value to the range.
    void SetPosition(int32_t position);

    void Draw(CControlsDrawContext& context) override;

private:
    void DrawBar(CControlsDrawContext& context, Graphics::CDrawParams& sprite) const;

    int32_t m_minimum = 0;
    int32_t m_maximum = 100;
    int32_t m_position = 0;
};

} // namespace Engine::Controls
