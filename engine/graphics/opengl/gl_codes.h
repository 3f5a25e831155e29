#pragma once

#include "engine/core/color.h"

#include <GL/gl.h>

#include <array>
#include <cstddef>

namespace Engine::Graphics
{
/// Looks an engine code up in a table that starts at code 1. Other codes go to OpenGL unchanged.
template <class Code, size_t kCount>
GLenum ToGl(Code code, const GLenum (&table)[kCount])
{
    const size_t index = static_cast<size_t>(code) - 1;
    return index < kCount ? table[index] : static_cast<GLenum>(code);
}

inline std::array<GLfloat, 4> ToGl(const CColor& color)
{
    return {color.r, color.g, color.b, color.a};
}
} // namespace Engine::Graphics
