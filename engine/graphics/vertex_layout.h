#pragma once

#include "engine/graphics/graphics_types.h"

namespace Engine::Graphics
{
/// How many bytes of a vertex come before an element. Both arguments are made of VertexFormat flags.
constexpr int VertexElementOffset(uint32_t format, uint32_t element)
{
    constexpr struct
    {
        uint32_t flag;
        int size;
    } kElements[] = {
        {VertexFormat::Position, 12}, {VertexFormat::ReciprocalW, 4}, {VertexFormat::Normal, 12},
        {VertexFormat::Color, 4},     {VertexFormat::SecondColor, 4}, {VertexFormat::TexCoord0, 8},
        {VertexFormat::TexCoord1, 8}, {VertexFormat::TexCoord2, 8},   {VertexFormat::TexCoord3, 8},
    };

    int offset = 0;
    for (const auto& [flag, size] : kElements)
    {
        if (flag < element && (format & flag) != 0)
            offset += size;
    }
    return offset;
}
} // namespace Engine::Graphics
