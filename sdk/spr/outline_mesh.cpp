#include "sdk/spr/outline_mesh.h"

#include "engine/core/path.h"
#include "engine/geometry/polygon.h"
#include "engine/geometry/tessellator.h"

#include <algorithm>

namespace SprSDK
{
namespace
{

using namespace Engine::Geometry;

/// In pixels.
constexpr float kFlatteningTolerance = 1.0f;

/// A name that is all extension has no stem for an underscore to follow.
Engine::CString WithLanguage(std::string_view name, std::string_view language)
{
    const std::string_view fileName = Engine::GetFileName(name);
    if (fileName.rfind('.') == 0)
        return Engine::CString(Engine::GetFolderPart(name)) + language + fileName;
    return Engine::AddNameSuffix(name, language);
}

float SignedArea(const CPolygon& polygon)
{
    float doubled = 0;
    for (size_t index = 0; index < polygon.size(); ++index)
    {
        const CVector3& from = polygon[index];
        const CVector3& to = polygon[(index + 1) % polygon.size()];
        doubled += from.x * to.y - to.x * from.y;
    }
    return doubled / 2;
}

void AddContour(CTessellator& tessellator, const CPolygon& polygon)
{
    tessellator.BeginContour();
    for (const CVector3& point : polygon)
        tessellator.AddVertex({.x = point.x, .y = point.y});
    tessellator.EndContour();
}

void TessellateOverlap(CTessellator& tessellator, const CRectF& box, const CPolygon& polygon)
{
    CPolygon corners{
        {box.left, box.top, 0}, {box.right, box.top, 0}, {box.right, box.bottom, 0}, {box.left, box.bottom, 0}};
    // Windings add up to two only where both contours run the same way.
    if (SignedArea(polygon) < 0)
        std::ranges::reverse(corners);

    tessellator.SetWindingRule(WindingRule::AbsAtLeastTwo);
    tessellator.BeginPolygon();
    AddContour(tessellator, corners);
    AddContour(tessellator, polygon);
    tessellator.EndPolygon();
    tessellator.CompactVertices();
}

} // namespace

const SprOutline* FindOutline(const CSprProjectSprite& sprite, std::string_view imageName, std::string_view language)
{
    if (sprite.outlinesOff)
        return nullptr;
    const auto found = std::ranges::find_if(sprite.outlines, [&](const SprOutline& outline) {
        return (sprite.languageSuffix ? WithLanguage(outline.name, language) : outline.name) == imageName;
    });
    return found != sprite.outlines.end() ? &*found : nullptr;
}

SpriteMesh BuildOutlineMesh(const SprOutline& outline, const CSprCell& cell, const CompressionProfile& profile)
{
    const CRectF source = cell.source.ToRectF();
    const CRectF placed = cell.placed.ToRectF();
    CTessellator tessellator;
    TessellateOverlap(tessellator, source, outline.spline.Flatten(kFlatteningTolerance));

    SpriteMesh mesh;
    for (const CTessVertex& vertex : tessellator.GetVertices())
    {
        mesh.vertices.push_back({vertex.x, vertex.y,
                                 (vertex.x - source.left + placed.left) / static_cast<float>(profile.pageWidth),
                                 (vertex.y - source.top + placed.top) / static_cast<float>(profile.pageHeight)});
    }
    mesh.indices.assign(tessellator.GetIndices().begin(), tessellator.GetIndices().end());
    return mesh;
}

} // namespace SprSDK
