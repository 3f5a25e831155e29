#pragma once

#include "engine/controls/base_control.h"

namespace Engine::Controls
{

/// The container of a built control tree. Draws its place object as background, moves the focus with Tab and the
/// arrow keys, and presses its default button on Enter.
class CDialog : public CBaseControl
{
public:
    /// Called by the builder when all children exist.
    virtual void OnControlsBuilt();

    bool MessageHandler(ControlMessage& message) override;
    void Draw(CControlsDrawContext& context) override;

private:
    void OfferFocus(CBaseControl& child);
    bool HandleKey(ControlMessage& message);
    void PressDefaultButton(ControlMessage& message);
    void MoveFocus(CBaseControl* (CBaseControl::*find)(const CBaseControl&) const);
    CBaseControl* GetFocusedChild() const;

    bool m_pressingDefaultButton = false;
};

} // namespace Engine::Controls
