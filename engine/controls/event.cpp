#include "engine/controls/event.h"

#include "engine/controls/base_control.h"

namespace Engine::Controls
{

void CEvent::Add(Handler handler)
{
    m_handlers.push_back(std::move(handler));
}

bool CEvent::Fire(CBaseControl& sender, const CEventArgs& args) const
{
    // A handler may destroy the sender, which owns this list.
    const CRefPointer<CBaseControl> held(&sender);
    bool handled = false;
    for (const Handler& handler : m_handlers)
        handled |= handler(sender, args);
    return handled;
}

} // namespace Engine::Controls
