#pragma once

#include "engine/scene/place_anim_link.h"
#include "sdk/place/mesh_buffer.h"
#include "sdk/place/sprite_reference.h"

namespace Engine
{
class CArchive;
}

namespace PlaceSDK
{

class CPlaceMeshObject;

class CPlaceBaseModifier
{
public:
    virtual ~CPlaceBaseModifier() = default;
};

/// Writes the geometry of a mesh object. Files store modifiers by their reflected class names, so every modifier is
/// registered with this class as its base and a constructor that takes "pMeshObject".
class CPlaceBaseMeshModifier : public CPlaceBaseModifier, public ISpriteRefSource, public CPlaceAnimLink
{
public:
    explicit CPlaceBaseMeshModifier(CPlaceMeshObject* meshObject);

    CPlaceMeshObject& GetMeshObject() const { return m_meshObject; }

    /// The modifier's own chunk. Readers ignore its size and take a newer version for the newest layout they know.
    virtual void Serialize(Engine::CArchive& archive, int fileVersion) = 0;
    /// Writes the mesh object's buffer and draw ranges for this frame.
    virtual void Apply(double time, double step) = 0;
    /// Checks the loaded data and reports problems to the document.
    virtual void Validate() {}
    /// Drops generated geometry that the modifier keeps between frames.
    virtual void DiscardGeometry() {}
    virtual void OnSplineChanged() {}

    /// Does nothing while the mesh object is not animated; otherwise the new object joins the mesh's modifier list.
    void RefreshAnimObject() override;

protected:
    /// The texture rectangle of the sprite's first part, whose texture goes into the given draw range. Without such a
    /// part it is the unit rectangle and no texture. The range must exist.
    MeshUVRect GetSpriteUVRect(const SprSDK::CFileChunk* sprite, int drawRange) const;
    /// Reports a sprite whose frames were stored cropped or in parts: a mesh needs them whole.
    void CheckSprite(const SprSDK::CFileChunk* sprite) const;
    /// Stores a sprite member as its identifier in the document's sprite list.
    void SerializeSprite(Engine::CArchive& archive, SprSDK::CFileChunk*& sprite) const;

private:
    CPlaceMeshObject& m_meshObject;
};

} // namespace PlaceSDK
