#include "sdk/place/modifiers/spline_highlight_modifier.h"

#include "engine/core/color.h"
#include "engine/geometry/tessellator.h"
#include "engine/graphics/anim_sprite.h"
#include "sdk/place/modifiers/spline_band.h"
#include "sdk/place/place_format.h"
#include "sdk/place/place_mesh_object.h"
#include "sdk/place/sprite_lib.h"

using namespace Engine;
using Geometry::CTessellator;
using Geometry::CTessVertex;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kChunk = 0x2CF5;
constexpr uint32_t kVersionWithFlags = 0x103;

constexpr int kMostSegments = CMeshBuffer::kMaxVertices / 4;

} // namespace

/// A piece of the sprite: where it lies in the unit square, and where in its texture.
struct CPlaceMeshSplineHighlightModifier::Part
{
    CRectF area{0, 0, 1, 1};
    MeshUVRect uv{0, 0, 0, 0};
    bool turned = false;

    void AddContour(CTessellator& tessellator, std::initializer_list<CVector3> corners) const
    {
        tessellator.BeginContour();
        for (const CVector3& corner : corners)
        {
            const float across = (corner.x - area.left) / area.Width();
            const float down = (corner.y - area.top) / area.Height();
            tessellator.AddVertex({corner.x, corner.y, corner.z, kPackedWhite, uv.MapU(turned ? down : across),
                                   uv.MapV(turned ? across : down)});
        }
        tessellator.EndContour();
    }
};

CPlaceMeshSplineHighlightModifier::CPlaceMeshSplineHighlightModifier(CPlaceMeshObject* meshObject)
    : CSpriteMeshModifier(meshObject)
{
    OnSplineChanged();
}

void CPlaceMeshSplineHighlightModifier::SetSprite(SprSDK::CFileChunk* sprite)
{
    if (sprite == GetSprite())
        return;
    CSpriteMeshModifier::SetSprite(sprite);
    Rebuild();
}

void CPlaceMeshSplineHighlightModifier::SetSegments(int count)
{
    if (std::exchange(m_segments, count) != count)
        Rebuild();
}

void CPlaceMeshSplineHighlightModifier::SetWidth(float width)
{
    if (std::exchange(m_width, width) != width)
        Rebuild();
}

void CPlaceMeshSplineHighlightModifier::OnSplineChanged()
{
    SplineBand::Measure(GetMeshObject());
    Rebuild();
}

void CPlaceMeshSplineHighlightModifier::Serialize(CArchive& archive, int)
{
    const ScopedChunk chunk(archive, kChunk, kVersionWithFlags);
    BeginRecord<CException>(archive, chunk, kWrongChunk);
    archive.Serialize(length, offset, m_width, m_segments);
    if (chunk.Version() >= kVersionWithFlags)
        SerializeFlagWord(archive, {{normalizeSpline, 0}, {bothDirections, 1}});
    else
        archive.Serialize(normalizeSpline);
    archive.SerializeVector(m_partTriangles);
    archive.SerializeVector(m_vertices, MeshVertex::kStoredBytes + sizeof(float));
    SerializeIndices<CException>(archive, m_indices, m_vertices.size());
}

bool CPlaceMeshSplineHighlightModifier::CanDraw(const SplineBand& band) const
{
    return band.HasSpline() && band.HasArea() && m_segments > 0 && m_segments <= kMostSegments;
}

const SprSDK::CSpriteFrame* CPlaceMeshSplineHighlightModifier::FindFrame() const
{
    const SprSDK::CSprite* sprite = GetSprite() ? GetSprite()->GetSprite() : nullptr;
    return sprite && !sprite->frames.empty() ? &sprite->frames.front() : nullptr;
}

auto CPlaceMeshSplineHighlightModifier::ListParts() const -> std::vector<Part>
{
    const SprSDK::CSpriteFrame* frame = FindFrame();
    if (!frame)
        return {Part()};

    std::vector<Part> parts;
    const CVector2 size = {float(frame->width), float(frame->height)};
    for (const SprSDK::CSpritePart& part : frame->parts)
    {
        const SprSDK::UVRect uv = part.GetUVRect();
        parts.push_back(
            {{float(part.x) / size.x, float(part.y) / size.y, (float(part.x) + float(part.Width())) / size.x,
              (float(part.y) + float(part.Height())) / size.y},
             {uv.left, uv.top, uv.right, uv.bottom},
             part.turned});
    }
    return parts;
}

void CPlaceMeshSplineHighlightModifier::Rebuild()
{
    m_vertices.clear();
    m_indices.clear();
    const SplineBand band(GetMeshObject(), normalizeSpline);
    if (!CanDraw(band))
        return;

    m_partTriangles.clear();
    if (!std::ranges::all_of(ListParts(), [&](const Part& part) { return AddPart(band, part); }))
    {
        m_vertices.clear();
        m_indices.clear();
    }
    LocateVertices(band);
}

/// False when the band has outgrown 16-bit indices.
bool CPlaceMeshSplineHighlightModifier::AddPart(const SplineBand& band, const Part& part)
{
    CTessellator tessellator;
    tessellator.SetWindingRule(Geometry::WindingRule::AbsAtLeastTwo);

    const size_t firstIndex = m_indices.size();
    const CRectF& area = part.area;
    for (int piece = 0; piece < m_segments; ++piece)
    {
        const SplineBand::Edge from = band.GetStripEdge(float(piece) / float(m_segments), m_width);
        const SplineBand::Edge to = band.GetStripEdge(float(piece + 1) / float(m_segments), m_width);

        // What both contours cover is the piece cut to the part.
        tessellator.Clear();
        tessellator.BeginPolygon();
        part.AddContour(tessellator, {from.right, from.left, to.left, to.right});
        part.AddContour(tessellator, {{area.left, area.top, 0},
                                      {area.right, area.top, 0},
                                      {area.right, area.bottom, 0},
                                      {area.left, area.bottom, 0}});
        tessellator.EndPolygon();
        tessellator.CompactVertices();

        if (m_vertices.size() + tessellator.GetVertices().size() > CMeshBuffer::kMaxVertices)
            return false;
        for (const uint16_t index : tessellator.GetIndices())
            m_indices.push_back(static_cast<uint16_t>(m_vertices.size() + index));
        for (const CTessVertex& vertex : tessellator.GetVertices())
            m_vertices.push_back({MeshVertex::At({vertex.x, vertex.y, vertex.z}, vertex.u, vertex.v)});
    }
    m_partTriangles.push_back(static_cast<int32_t>((m_indices.size() - firstIndex) / 3));
    return true;
}

void CPlaceMeshSplineHighlightModifier::LocateVertices(const SplineBand& band)
{
    // "Nearest" is meant as seen on screen, not in the unit square.
    const CSpline& spline = *GetMeshObject().GetSpline();
    const CMatrix34 toScreenShape = CMatrix34::Scaling({1, 1 / band.GetAspect(), 1});
    CSpline asSeen = spline;
    asSeen.Transform(toScreenShape);

    for (BandVertex& entry : m_vertices)
    {
        const CVector3 point = toScreenShape.TransformPoint(band.Mirror(entry.vertex.GetPosition()));
        entry.splinePosition = spline.GetDistanceAt(asSeen.NearestPoint(point));
    }
}

void CPlaceMeshSplineHighlightModifier::Apply(double, double)
{
    CMeshBuffer& buffer = GetBuffer();
    buffer.Clear();
    const SplineBand band(GetMeshObject(), normalizeSpline);
    if (!CanDraw(band))
        return GetMeshObject().GetDrawRanges().assign(1, {});

    buffer.indices = m_indices;
    for (const BandVertex& entry : m_vertices)
        buffer.vertices.emplace_back(entry.vertex).color =
            PackedWhiteWithAlpha(GetBrightness(band.Wrap(entry.splinePosition - offset)));
    SetDrawRanges();
}

void CPlaceMeshSplineHighlightModifier::SetDrawRanges() const
{
    MeshDrawRangeList& ranges = GetMeshObject().GetDrawRanges();
    ranges.assign(m_partTriangles.size(), {});

    const SprSDK::CSpriteFrame* frame = FindFrame();
    int trianglesLeft = GetBuffer().GetTriangleCount();
    for (size_t index = 0; index < ranges.size(); ++index)
    {
        ranges[index].triangleCount = std::clamp(m_partTriangles[index], 0, trianglesLeft);
        trianglesLeft -= ranges[index].triangleCount;
        if (frame && index < frame->parts.size())
            ranges[index].texture = dynamic_cast<const Graphics::SprFile::CImage*>(frame->parts[index].image);
    }
}

float CPlaceMeshSplineHighlightModifier::GetBrightness(float distance) const
{
    if (length == 0)
        return !bothDirections && distance >= 0 ? 1 : 0;

    const float share = distance / length;
    if (share < 0)
        return 0;
    if (bothDirections)
    {
        const float rise = share <= 0.5f ? 2 * share : 2 - 2 * share;
        return share > 1 ? 0 : rise * (2 - rise);
    }
    return share >= 1 ? 1 : share < 0.5f ? 2 * share * share : 1 - 2 * (1 - share) * (1 - share);
}

} // namespace PlaceSDK
