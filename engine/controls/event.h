#pragma once

#include "engine/controls/control_message.h"
#include "engine/core/referenced.h"

#include <functional>
#include <list>

namespace Engine::Controls
{

/// The values of an event. Clicks, slider changes and the like carry none.
struct CEventArgs
{
    MouseArgs mouse;             ///< Mouse events.
    bool* refuseFocus = nullptr; ///< The focus event: set it and return true to turn the focus down.
};

/// A list of handlers, through which an owner reacts to a control without deriving from it.
class CEvent
{
public:
    /// Returns whether it handled the event.
    using Handler = std::function<bool(CBaseControl& sender, const CEventArgs& args)>;

    void Add(Handler handler);

    /// Adds a member function of a counted object without keeping that object alive: once it is gone, nothing happens.
    template <typename Owner>
    void Add(Owner* owner, bool (Owner::*method)(CBaseControl&, const CEventArgs&))
    {
        Add([link = CWeakPointer<Owner>(owner), method](CBaseControl& sender, const CEventArgs& args) {
            const CRefPointer<Owner> alive = link.Lock();
            return alive && (alive.Get()->*method)(sender, args);
        });
    }

    /// Calls every handler in order, whatever the earlier ones answered. True when any handled the event.
    bool Fire(CBaseControl& sender, const CEventArgs& args = {}) const;

private:
    std::list<Handler> m_handlers; // Not a vector: a running handler may add another.
};

/// The events that every control has; see CBaseControl::GetEvent().
enum class ControlEvent
{
    SetFocus,
    SetCursor,
    LButtonDown,
    RButtonDown,
    MButtonDown,
    LButtonUp,
    RButtonUp,
    MButtonUp,
    NcLButtonDown,
    NcRButtonDown,
    NcMButtonDown,
    NcLButtonUp,
    NcRButtonUp,
    NcMButtonUp,
    MouseMove,
    NcMouseMove,
    Count,
};

} // namespace Engine::Controls
