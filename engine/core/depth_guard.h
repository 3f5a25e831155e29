#pragma once

#include "engine/core/exception.h"

namespace Engine
{

/// Bounds recursion that data drives. Put one in the recursive function; all guards of a thread that throw the
/// same class count together.
template <class Exception = CException>
class DepthGuard
{
public:
    static constexpr int kMaxDepth = 128;

    /// The subject completes the message: "<subject> nested too deeply".
    explicit DepthGuard(std::string_view subject)
    {
        if (Depth() >= kMaxDepth)
            throw Exception(FormatString("%s nested too deeply", subject));
        ++Depth();
    }
    DepthGuard(const DepthGuard&) = delete;
    ~DepthGuard() { --Depth(); }

private:
    static int& Depth()
    {
        thread_local int depth = 0;
        return depth;
    }
};

} // namespace Engine
