#include "sdk/place/modifiers/sprite_modifier.h"

#include "sdk/place/place_mesh_object.h"

namespace PlaceSDK
{

void CSpriteMeshModifier::EnumSpriteRefs(const SpriteRefVisitor& visitor)
{
    if (m_sprite)
        visitor(m_sprite);
}

CMeshBuffer& CSpriteMeshModifier::GetBuffer() const
{
    return GetMeshObject().GetBuffer();
}

MeshUVRect CSpriteMeshModifier::BeginSingleRange() const
{
    GetMeshObject().GetDrawRanges().resize(1);
    return GetSpriteUVRect(m_sprite, 0);
}

void CSpriteMeshModifier::EndSingleRange() const
{
    GetMeshObject().GetDrawRanges().front().triangleCount = GetBuffer().GetTriangleCount();
}

} // namespace PlaceSDK
