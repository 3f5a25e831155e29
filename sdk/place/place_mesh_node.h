#pragma once

#include "sdk/place/place_mesh_object.h"
#include "sdk/place/place_object_node.h"

namespace Engine::Graphics
{
class CIndexBuffer;
class CVertexBuffer;
} // namespace Engine::Graphics

/// The node of a mesh object: it runs the modifiers and draws what they wrote.
class CPlaceMeshNode final : public CPlaceObjectNode
{
public:
    CPlaceMeshNode(CPlaceFile& file, PlaceSDK::CPlaceMeshObject& object) : CPlaceObjectNode(file, object) {}

    PlaceSDK::CPlaceMeshObject& GetMeshObject() const { return static_cast<PlaceSDK::CPlaceMeshObject&>(GetObject()); }

    void Update(bool ignoreHidden, float x, float y, bool skipInvisible, double time, double step);
    void DrawDirect(float x, float y, bool ignoreHidden, float alpha) override;

private:
    /// Vertex colours as the driver takes them: tinted by the object's colour and the draw alpha.
    struct MeshTint
    {
        std::uint32_t color;
        bool swapRedAndBlue;

        std::uint32_t operator()(std::uint32_t vertexColor) const;
    };

    bool IsPausedOffScreen(float x, float y) const;
    MeshTint GetMeshTint(float alpha) const;
    bool UploadVertices(float alpha);
    bool UploadIndices();
    Engine::CMatrix34 GetDrawMatrix(float x, float y) const;
    void DrawRanges();
    /// Each range's triangles on the screen, into the frame's recorded drawing.
    void RecordRanges(const Engine::CMatrix34& matrix, float alpha);

    /// The mesh's clock stands still while it is off screen.
    double m_skippedTime = 0;
    Engine::CRefPointer<Engine::Graphics::CVertexBuffer> m_vertices;
    Engine::CRefPointer<Engine::Graphics::CIndexBuffer> m_indices;
};
