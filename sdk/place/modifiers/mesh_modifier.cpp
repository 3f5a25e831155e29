#include "sdk/place/modifiers/mesh_modifier.h"

#include "engine/core/exception.h"
#include "engine/graphics/anim_sprite.h"
#include "engine/scene/objects/ani_mesh_object.h"
#include "sdk/place/message_reporter.h"
#include "sdk/place/place_document.h"
#include "sdk/place/place_mesh_object.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

const SprSDK::CSpritePart* FindFirstPart(const SprSDK::CFileChunk* reference)
{
    const SprSDK::CSprite* sprite = reference ? reference->GetSprite() : nullptr;
    if (!sprite || sprite->frames.empty() || sprite->frames.front().parts.empty())
        return nullptr;
    return &sprite->frames.front().parts.front();
}

CPlaceMeshObject& RequireMesh(CPlaceMeshObject* meshObject)
{
    if (!meshObject)
        throw CException("A mesh modifier needs a mesh object");
    return *meshObject;
}

} // namespace

CPlaceBaseMeshModifier::CPlaceBaseMeshModifier(CPlaceMeshObject* meshObject) : m_meshObject(RequireMesh(meshObject)) {}

void CPlaceBaseMeshModifier::RefreshAnimObject()
{
    const auto* mesh = dynamic_cast<const CAniMeshObject*>(m_meshObject.GetAnimObject());
    if (!mesh)
        return;
    CPlaceAnimLink::RefreshAnimObject();
    mesh->GetModifierList().AddChild(*GetAnimObject());
}

MeshUVRect CPlaceBaseMeshModifier::GetSpriteUVRect(const SprSDK::CFileChunk* sprite, int drawRange) const
{
    MeshDrawRange& range = m_meshObject.GetDrawRanges().at(static_cast<size_t>(drawRange));
    range.texture = nullptr;
    const SprSDK::CSpritePart* part = FindFirstPart(sprite);
    if (!part)
        return {};

    // Only the engine's pages have textures.
    range.texture = dynamic_cast<const Graphics::SprFile::CImage*>(part->image);
    const SprSDK::UVRect uv = part->GetUVRect();
    return {uv.left, uv.top, uv.right, uv.bottom};
}

void CPlaceBaseMeshModifier::CheckSprite(const SprSDK::CFileChunk* sprite) const
{
    if (!sprite || !sprite->GetSprite() || sprite->GetSprite()->wholeFrames)
        return;
    m_meshObject.GetDocument().GetReporter().Report(
        FormatString("Auto Crop and Optimize Part must be turned off for sprite '%s' in object '%s'", sprite->GetName(),
                     m_meshObject.GetName()));
}

void CPlaceBaseMeshModifier::SerializeSprite(CArchive& archive, SprSDK::CFileChunk*& sprite) const
{
    m_meshObject.GetDocument().GetSpriteLib().SerializeReference(archive, sprite);
}

} // namespace PlaceSDK
