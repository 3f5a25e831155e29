#pragma once

namespace Engine
{
/// Is asked before the mouse hears of an event, and keeps it from the mouse by answering true. This one takes nothing.
class CInputFilter
{
public:
    virtual ~CInputFilter() = default;

    virtual bool OnLeftButtonDown() { return false; }
    virtual bool OnLeftButtonUp() { return false; }
    virtual bool OnMouseMove(int /*x*/, int /*y*/) { return false; }
};
} // namespace Engine
