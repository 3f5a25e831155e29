#pragma once

#include "engine/controls/base_control.h"

namespace Engine::Controls
{

/// A label: the sprite of its place object, a text in the control's colour, or both. Never takes the focus.
class CStatic : public CBaseControl
{
public:
    static constexpr int32_t kNoImageIndex = -1;

    CStatic();

    /// The frame of the sprite to show; the last one when too large, whichever is current when negative.
    void SetImageIndex(int32_t index) { m_imageIndex = index; }

    /// A label has no frame, whatever its style.
    void AdjustFrameRect(CRect& rect) const override;
    bool MessageHandler(ControlMessage& message) override;
    void Draw(CControlsDrawContext& context) override;

protected:
    void LoadProperties() override;

    /// Applies the image index to the place object's sprite. False when there is no sprite to draw.
    bool SelectImageFrame();

private:
    int32_t m_imageIndex = kNoImageIndex;
};

/// The text layout flags that the StaticStyle bits of a style ask for.
uint32_t TextLayoutFromStyle(uint32_t style);

} // namespace Engine::Controls
