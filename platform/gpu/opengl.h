#pragma once

// For this library only. It asks for OpenGL 3.3, all of whose functions the system's library exports.

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>

namespace Platform::Gpu
{
/// Looks an enumerator up in a table of the same order.
template <class Code, class Entry, std::size_t kCount>
const Entry& Lookup(Code code, const Entry (&table)[kCount])
{
    return table[static_cast<std::size_t>(code)];
}

inline void Switch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}
} // namespace Platform::Gpu
