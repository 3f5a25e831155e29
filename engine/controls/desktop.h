#pragma once

#include "engine/controls/base_control.h"

namespace Engine::Controls
{

/// The root of the control tree. Every message that climbs this far ends here.
class CDesktop : public CBaseControl
{
public:
    bool MessageHandler(ControlMessage& message) override;
};

} // namespace Engine::Controls
