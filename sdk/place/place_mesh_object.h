#pragma once

#include "sdk/place/mesh_buffer.h"
#include "sdk/place/place_object.h"

namespace PlaceSDK
{

class CPlaceBaseMeshModifier;

struct MeshStyle
{
    bool smooth = false;
    bool updateOnlyOnScreen = false;
    BlendMode blendMode = BlendMode::Alpha;
};

/// Draws the triangles that its modifiers write each frame.
class CPlaceMeshObject : public CPlaceObject
{
public:
    using ModifierList = std::vector<std::unique_ptr<CPlaceBaseMeshModifier>>;

    explicit CPlaceMeshObject(CPlaceDocument& document);
    ~CPlaceMeshObject() override;

    MeshStyle& GetStyle() { return m_style; }
    const MeshStyle& GetStyle() const { return m_style; }
    CMeshBuffer& GetBuffer() { return m_buffer; }
    const CMeshBuffer& GetBuffer() const { return m_buffer; }
    MeshDrawRangeList& GetDrawRanges() { return m_ranges; }
    const MeshDrawRangeList& GetDrawRanges() const { return m_ranges; }

    /// In the order in which they are applied.
    const ModifierList& GetModifiers() const { return m_modifiers; }
    /// Makes a modifier for this mesh from its registered class name, without adding it. Throws Engine::CException
    /// for a name that is no mesh modifier.
    std::unique_ptr<CPlaceBaseMeshModifier> CreateModifier(std::string_view className);
    CPlaceBaseMeshModifier& AddModifier(std::unique_ptr<CPlaceBaseMeshModifier> modifier);
    /// Destroys the modifier; does nothing for one of another mesh.
    void RemoveModifier(const CPlaceBaseMeshModifier& modifier);

    void AnimateModifiers(double time, double step);
    void DiscardGeometry();

    void Refresh() override;
    void Validate() override;
    void Serialize(Engine::CArchive& archive, int documentVersion) override;
    void EnumSpriteRefs(const SpriteRefVisitor& visitor) override;

private:
    static void WriteModifier(Engine::CArchive& archive, CPlaceBaseMeshModifier& modifier, int documentVersion);
    void ReadModifier(Engine::CArchive& archive, int documentVersion);

    ModifierList m_modifiers;
    CMeshBuffer m_buffer;
    MeshDrawRangeList m_ranges;
    MeshStyle m_style;
};

} // namespace PlaceSDK
