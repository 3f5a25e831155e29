#include "engine/scene/controller.h"

#include "engine/scene/scene_chunk.h"
#include "engine/scene/scene_object_registry.h"

namespace Engine::Scene
{
namespace
{
constexpr uint32_t kControllerChunk = 0x1080;
constexpr uint32_t kControllerVersion = 1;
} // namespace

bool CController::Serialize(CArchive& archive, int version)
{
    if (!CAnimatable::Serialize(archive, version))
        return false;
    const SceneChunk chunk(archive, kControllerChunk, kControllerVersion);
    archive.Serialize(m_typeBefore, m_typeAfter);
    return true;
}

const Reflection::CClassDescriptor& CController::GetValueType() const
{
    return GetControllerValueType(GetClass());
}

void CController::SetOutOfRangeType(OutOfRangeType type, RangeSide side)
{
    if (side == RangeSide::Before)
        m_typeBefore = type;
    else if (side == RangeSide::After)
        m_typeAfter = type;
}

OutOfRangeType CController::GetOutOfRangeType(RangeSide side) const
{
    if (side == RangeSide::Before)
        return m_typeBefore;
    return side == RangeSide::After ? m_typeAfter : OutOfRangeType::Invalid;
}
} // namespace Engine::Scene
