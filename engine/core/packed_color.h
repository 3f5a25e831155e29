#pragma once

#include "engine/core/archive.h"
#include "engine/core/color.h"

namespace Engine
{

/// A colour stored as one packed word. Writing leaves the colour as precise as it was.
inline void SerializePacked(CArchive& archive, CColor& color)
{
    uint32_t packed = color.ToRGBA();
    archive.Serialize(packed);
    if (archive.IsReading())
        color = CColor::FromRGBA(packed);
}

} // namespace Engine
