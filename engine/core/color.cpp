#include "engine/core/color.h"

#include "engine/core/archive.h"

namespace Engine
{

void CColor::Serialize(CArchive& archive)
{
    archive.Serialize(r, g, b, a);
}

} // namespace Engine
