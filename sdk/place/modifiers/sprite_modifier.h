#pragma once

#include "engine/core/archive.h"
#include "sdk/place/modifiers/mesh_modifier.h"

namespace PlaceSDK
{

/// What the concrete modifiers share: a sprite that textures the mesh, and the storing of geometry.
class CSpriteMeshModifier : public CPlaceBaseMeshModifier
{
public:
    using CPlaceBaseMeshModifier::CPlaceBaseMeshModifier;

    SprSDK::CFileChunk* GetSprite() const { return m_sprite; }
    virtual void SetSprite(SprSDK::CFileChunk* sprite) { m_sprite = sprite; }

    void Validate() override { CheckSprite(m_sprite); }
    void EnumSpriteRefs(const SpriteRefVisitor& visitor) override;

protected:
    static constexpr char kWrongChunk[] = "Can't read modifier chunk";

    /// Checks the identifier of a modifier's chunk and stores the sprite, with which every such chunk begins.
    template <class Exception>
    void BeginRecord(Engine::CArchive& archive, const Engine::ScopedChunk& chunk, const char* wrongChunk)
    {
        if (!chunk.HasExpectedId())
            throw Exception(Engine::CString(wrongChunk));
        SerializeSprite(archive, m_sprite);
    }

    /// A count and that many indices, each of which must name a vertex.
    template <class Exception>
    static void SerializeIndices(Engine::CArchive& archive, std::vector<uint16_t>& indices, size_t vertexCount)
    {
        archive.SerializeVector<Exception>(indices);
        for (const uint16_t index : indices)
            if (index >= vertexCount)
                throw Exception("Mesh modifier index %d is out of range", index);
    }

    CMeshBuffer& GetBuffer() const;
    /// Gives the mesh one draw range, with the sprite's texture, and returns the sprite's texture rectangle.
    MeshUVRect BeginSingleRange() const;
    /// Lets that range draw all of the buffer.
    void EndSingleRange() const;

private:
    SprSDK::CFileChunk* m_sprite = nullptr;
};

} // namespace PlaceSDK
