#include "engine/graphics/software/primitives.h"

#include "engine/core/float_to_int.h"
#include "engine/graphics/quad.h"
#include "engine/graphics/vertex_layout.h"

#include <cstring>

namespace Engine::Graphics::SoftwareRasterizer
{
namespace
{
/// How far a quad's size may be from that of its texels for it to be drawn one texel to a pixel.
constexpr float kBlitTolerance = 0.03f;

class VertexReader
{
public:
    VertexReader(const CMemoryVertexBuffer& vertices, CIndexBuffer* indices) : m_vertices(vertices), m_indices(indices)
    {
    }

    bool IsReadable() const
    {
        return Has(VertexFormat::Position) && OffsetOf(VertexFormat::TexCoord1) <= m_vertices.GetStride();
    }
    bool Has(uint32_t element) const { return (m_vertices.GetFormat() & element) != 0; }
    int GetCount() const { return m_indices ? m_indices->GetCount() : m_vertices.GetCount(); }

    /// `position` is below GetCount. False for an index beyond the vertices.
    bool Read(int64_t position, QuadVertex& vertex) const
    {
        const int64_t number = m_indices ? ReadIndex(position) : position;
        if (number >= m_vertices.GetCount())
            return false;

        const std::byte* bytes = m_vertices.GetVertices() + number * m_vertices.GetStride();
        vertex = {.x = Load<float>(bytes), .y = Load<float>(bytes + sizeof(float)), .color = kNoModulation};
        if (Has(VertexFormat::Color))
            vertex.color = Load<uint32_t>(bytes + m_colorOffset);
        if (Has(VertexFormat::TexCoord0))
        {
            vertex.u = Load<float>(bytes + m_texCoordOffset);
            vertex.v = Load<float>(bytes + m_texCoordOffset + sizeof(float));
        }
        return true;
    }

private:
    template <class Value>
    static Value Load(const std::byte* bytes)
    {
        Value value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    int OffsetOf(uint32_t element) const { return VertexElementOffset(m_vertices.GetFormat(), element); }

    uint32_t ReadIndex(int64_t position) const
    {
        const auto* bytes = static_cast<const std::byte*>(m_indices->GetData()) + position * m_indices->GetIndexSize();
        return m_indices->GetFormat() == IndexFormat::Bits16 ? Load<uint16_t>(bytes) : Load<uint32_t>(bytes);
    }

    const CMemoryVertexBuffer& m_vertices;
    CIndexBuffer* m_indices;
    int m_colorOffset = OffsetOf(VertexFormat::Color);
    int m_texCoordOffset = OffsetOf(VertexFormat::TexCoord0);
};

/// Whether four corners, taken by two of their fields, run clockwise from the top left of an upright rectangle.
bool IsUpright(const Quad& quad, float QuadVertex::*x, float QuadVertex::*y)
{
    return quad[0].*x == quad[3].*x && quad[0].*y == quad[1].*y && quad[1].*x == quad[2].*x &&
           quad[2].*y == quad[3].*y && quad[2].*x >= quad[0].*x && quad[2].*y >= quad[0].*y;
}

void DrawTexturedRect(const DrawState& state, const QuadVertex& topLeft, const QuadVertex& bottomRight)
{
    const Texture& texture = *state.texture;
    const double width = texture.width;
    const double height = texture.height;
    const auto texelOf = [&](const QuadVertex& corner) {
        return TexelPoint{FloatToInt(corner.u * width * kOneTexel), FloatToInt(corner.v * height * kOneTexel)};
    };
    const double widthExcess = (double{bottomRight.x} - topLeft.x) - (double{bottomRight.u} - topLeft.u) * width;
    const double heightExcess = (double{bottomRight.y} - topLeft.y) - (double{bottomRight.v} - topLeft.v) * height;
    if (!std::isfinite(widthExcess) || !std::isfinite(heightExcess))
        return;

    const CRectF rect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    if (std::abs(widthExcess) < kBlitTolerance && std::abs(heightExcess) < kBlitTolerance)
        BlitRect(state.target, texture, rect, texelOf(topLeft), state.mode, topLeft.color);
    else
        StretchRect(state.target, texture, rect, texelOf(topLeft), texelOf(bottomRight), state.mode, topLeft.color);
}

/// False when the quad is no rectangle.
bool DrawAsRect(const DrawState& state, const Quad& quad, bool textured)
{
    if (!IsUpright(quad, &QuadVertex::x, &QuadVertex::y) ||
        (textured && !IsUpright(quad, &QuadVertex::u, &QuadVertex::v)))
        return false;
    if (textured)
        DrawTexturedRect(state, quad[0], quad[2]);
    else
        FillRect(state.target, {quad[0].x, quad[0].y, quad[2].x, quad[2].y}, state.mode, quad[0].color);
    return true;
}

void DrawCorners(const DrawState& state, const QuadVertex& a, const QuadVertex& b, const QuadVertex& c)
{
    const Texture& texture = *state.texture;
    const auto inTexels = [&](const QuadVertex& corner) {
        return TriangleVertex{corner.x, corner.y, corner.u * static_cast<float>(texture.width),
                              corner.v * static_cast<float>(texture.height)};
    };
    DrawTriangle(state.target, texture, {inTexels(a), inTexels(b), inTexels(c)}, state.mode, a.color);
}
} // namespace

void DrawPrimitives(const DrawState& state, Primitive kind, const CMemoryVertexBuffer& vertices, int first, int count,
                    CIndexBuffer* indices)
{
    const VertexReader reader(vertices, indices);
    const bool quads = kind == Primitive::Quads;
    const bool fan = kind == Primitive::TriangleFan;
    const bool sharesCorners = fan || kind == Primitive::TriangleStrip;
    if (!reader.IsReadable() || first < 0 || !(quads || sharesCorners || kind == Primitive::Triangles))
        return;

    const int cornerCount = quads ? 4 : 3;
    const bool textured = state.texture && reader.Has(VertexFormat::TexCoord0);
    for (int64_t primitive = first; primitive < int64_t{first} + count; ++primitive)
    {
        const int64_t start = sharesCorners ? primitive : primitive * cornerCount;
        if (start + cornerCount > reader.GetCount())
            return;

        Quad corners;
        bool complete = true;
        for (int corner = 0; corner < cornerCount; ++corner)
            complete &= reader.Read(fan && corner == 0 ? first : start + corner, corners[corner]);
        if (!complete || (quads && DrawAsRect(state, corners, textured)))
            continue;

        if (!state.texture)
            return;
        DrawCorners(state, corners[0], corners[1], corners[2]);
        if (quads)
            DrawCorners(state, corners[0], corners[2], corners[3]);
    }
}
} // namespace Engine::Graphics::SoftwareRasterizer
