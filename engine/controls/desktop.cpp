#include "engine/controls/desktop.h"

#include "engine/controls/controls_manager.h"

namespace Engine::Controls
{

bool CDesktop::MessageHandler(ControlMessage& message)
{
    if (message.type == MessageType::SetCursor)
        GetManager().SetCursor(Graphics::CursorId::Arrow);
    return true;
}

} // namespace Engine::Controls
