#include "sdk/place/place_mesh_node.h"

#include "engine/graphics/anim_sprite.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/vertex_buffer.h"
#include "sdk/place/drawing_rules.h"
#include "sdk/place/place_file.h"

using namespace Engine;
using namespace Engine::Graphics;
using namespace PlaceSDK;

void CPlaceMeshNode::Update(bool ignoreHidden, float x, float y, bool skipInvisible, double time, double step)
{
    if (!ignoreHidden && skipInvisible && IsInvisible(GetObject()))
        return;
    if (!ignoreHidden && IsPausedOffScreen(x, y))
        m_skippedTime += step;
    else
        GetMeshObject().AnimateModifiers(time - m_skippedTime, step);
}

bool CPlaceMeshNode::IsPausedOffScreen(float x, float y) const
{
    const CGraphics& graphics = GetPlaceFile().GetGraphics();
    if (!GetMeshObject().GetStyle().updateOnlyOnScreen || !CanCull(graphics))
        return false;
    CRectF bounds = GetBounds();
    bounds.Offset(x, y);
    return !bounds.Overlaps(graphics.GetVisibleRect());
}

void CPlaceMeshNode::DrawDirect(float x, float y, bool ignoreHidden, float alpha)
{
    const CMeshBuffer& buffer = GetMeshObject().GetBuffer();
    if ((!ignoreHidden && GetObject().GetInheritedFlag()) || buffer.indices.empty() || buffer.vertices.empty())
        return;

    CGraphics& graphics = GetPlaceFile().GetGraphics();
    // The software driver has no world matrix and draws its frame from recorded quads.
    if (graphics.IsDirtyRegionMode())
        RecordRanges(GetDrawMatrix(x, y), alpha);
    else if (UploadVertices(alpha) && UploadIndices())
    {
        const CMatrix34 savedWorld = graphics.GetWorldMatrix();
        graphics.gSetWorldMatrix(GetDrawMatrix(x, y));
        DrawRanges();
        graphics.gSetWorldMatrix(savedWorld);
    }
    else
        return;
    graphics.SetAlphaBlendFunc();
}

uint32_t CPlaceMeshNode::MeshTint::operator()(uint32_t vertexColor) const
{
    if (color != kPackedWhite)
        vertexColor = ModulateColor(color, vertexColor);
    return swapRedAndBlue ? SwapRedBlue(vertexColor) : vertexColor;
}

CPlaceMeshNode::MeshTint CPlaceMeshNode::GetMeshTint(float alpha) const
{
    const CGraphics& graphics = GetPlaceFile().GetGraphics();
    return {ApplyAlphaScale(GetObject().GetColor().ToRGBA(), graphics.GetDrawAlpha() * alpha),
            !graphics.AreColorsInEngineOrder()};
}

bool CPlaceMeshNode::UploadVertices(float alpha)
{
    CGraphics& graphics = GetPlaceFile().GetGraphics();
    const std::vector<MeshVertex>& vertices = GetMeshObject().GetBuffer().vertices;
    const int count = static_cast<int>(vertices.size());
    if (!m_vertices || m_vertices->GetCount() != count)
        m_vertices = graphics.CreateVertexBuffer(count, sizeof(MeshVertex), VertexFormat::Textured, true);
    auto* out = m_vertices ? static_cast<MeshVertex*>(m_vertices->Lock(0, m_vertices->GetByteSize(), true)) : nullptr;
    if (!out)
        return false;

    const MeshTint tint = GetMeshTint(alpha);
    for (MeshVertex vertex : vertices)
    {
        vertex.color = tint(vertex.color);
        *out++ = vertex;
    }
    m_vertices->Unlock();
    return true;
}

bool CPlaceMeshNode::UploadIndices()
{
    const std::vector<uint16_t>& indices = GetMeshObject().GetBuffer().indices;
    const int count = static_cast<int>(indices.size());
    if (!m_indices || m_indices->GetCount() != count)
        m_indices = GetPlaceFile().GetGraphics().CreateIndexBuffer(count, IndexFormat::Bits16);
    if (!m_indices || !m_indices->Lock())
        return false;
    std::ranges::copy(indices, static_cast<uint16_t*>(m_indices->GetData()));
    m_indices->Unlock();
    return true;
}

CMatrix34 CPlaceMeshNode::GetDrawMatrix(float x, float y) const
{
    CMatrix34 matrix = GetObject().GetWorldMatrix() * GetObject().GetMirrorMatrix();
    matrix.Translate({x, y, 0});
    return CMatrix34::FromMatrix23(GetPlaceFile().GetGraphics().GetTransform2D().matrix) * matrix;
}

void CPlaceMeshNode::DrawRanges()
{
    CGraphics& graphics = GetPlaceFile().GetGraphics();
    const CPlaceMeshObject& mesh = GetMeshObject();
    const DrawFlags flags = ToDrawFlags(mesh.GetStyle().blendMode, mesh.GetStyle().smooth);
    int first = 0;
    for (const MeshDrawRange& range : mesh.GetDrawRanges())
    {
        const int count = std::min(range.triangleCount, mesh.GetBuffer().GetTriangleCount() - first);
        if (count <= 0)
            continue;
        SetTextureStage0(range.texture ? range.texture->texture.Get() : nullptr, graphics);
        graphics.ApplyItemFlags(flags);
        graphics.ApplyRenderStates();
        graphics.gDrawPrimitive(Primitive::Triangles, *m_vertices, first, count, m_indices.Get());
        graphics.RestorePointFilter(flags);
        first += count;
    }
}

void CPlaceMeshNode::RecordRanges(const CMatrix34& matrix, float alpha)
{
    CGraphics& graphics = GetPlaceFile().GetGraphics();
    const CPlaceMeshObject& mesh = GetMeshObject();
    const CMeshBuffer& buffer = mesh.GetBuffer();
    const DrawFlags flags = ToDrawFlags(mesh.GetStyle().blendMode, mesh.GetStyle().smooth);
    const MeshTint tint = GetMeshTint(alpha);
    std::vector<QuadVertex> triangles;
    int first = 0;
    for (const MeshDrawRange& range : mesh.GetDrawRanges())
    {
        const int count = std::min(range.triangleCount, buffer.GetTriangleCount() - first);
        if (count <= 0)
            continue;
        triangles.clear();
        for (const uint16_t index : std::span(buffer.indices).subspan(3 * first, 3 * count))
        {
            // What follows a stray index is left out.
            if (index >= buffer.vertices.size())
                break;
            const MeshVertex& vertex = buffer.vertices[index];
            const CVector3 at = matrix.TransformPoint(CVector3(vertex.x, vertex.y, vertex.z));
            triangles.push_back({at.x, at.y, 0, tint(vertex.color), vertex.u, vertex.v});
        }
        graphics.ApplyItemFlags(flags);
        graphics.GetRenderQueue().DrawTexturedTriangles(triangles, range.texture ? range.texture->texture : nullptr);
        graphics.RestorePointFilter(flags);
        first += count;
    }
}
