#include "sdk/place/place_camera_object.h"

#include "sdk/place/place_document.h"
#include "sdk/place/place_format.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kCameraChunk = 0xCAAA;
constexpr uint32_t kVersionWithLens = 0x101;
constexpr uint32_t kVersionFlippedByDefault = 0x102;
constexpr uint32_t kLayersChunk = 0xCAAD;
constexpr uint32_t kLayersVersion = 0x100;

} // namespace

float GetDefaultProjectionFactor()
{
    return 1 / (std::tan(kDefaultFieldOfView * 0.5f) * kDefaultCameraDistance);
}

CVector2 CameraSettings::GetViewExtent(CVector2 boxSize, CVector2 viewSize) const
{
    if (viewSize.x == 0 || viewSize.y == 0)
        return {};

    // The smallest area of the view's shape that holds the box.
    const float viewAspect = viewSize.x / viewSize.y;
    const bool narrower = boxSize.y != 0 && boxSize.x / boxSize.y < viewAspect;
    const CVector2 area =
        narrower ? CVector2(viewAspect * boxSize.y, boxSize.y) : CVector2(boxSize.x, boxSize.x / viewAspect);
    const float tangent = std::tan(fieldOfView * 0.5f);

    if (extentSwitchA && extentSwitchB)
        return area * kDefaultCameraDistance * tangent * projectionFactor;
    if (extentSwitchB)
        return area * (projectionFactor * tangent);
    if (extentSwitchA)
    {
        const float width = 2 * distance * tangent;
        return {width, area.x != 0 ? width * area.y / area.x : 0};
    }
    const float smallerAspect = narrower && boxSize.x != 0 ? boxSize.x / boxSize.y : viewAspect;
    return {2 * tangent * (viewAspect / smallerAspect), 2 * tangent / smallerAspect};
}

CPlaceCameraObject::CPlaceCameraObject(CPlaceDocument& document) : CPlaceObject(document, ObjectKind::Camera)
{
    GetFlags().flipY = true;
}

bool CPlaceCameraObject::ShowsLayer(const CPlaceLayer& layer) const
{
    return std::ranges::find(m_layers, &layer) != m_layers.end();
}

void CPlaceCameraObject::RemoveLayer(const CPlaceLayer& layer)
{
    std::erase(m_layers, &layer);
}

CVector2 CPlaceCameraObject::GetViewExtent(CVector2 viewSize) const
{
    return m_settings.GetViewExtent({GetTransform().GetScaledWidth(), GetTransform().GetScaledHeight()}, viewSize);
}

CMatrix34 CPlaceCameraObject::GetCameraMatrix() const
{
    const CTransformRecord& box = GetTransform();
    CMatrix34 placement = box.GetPlacement();
    placement.ApplyPivot((box.anchor.x - 0.5f) * box.GetScaledWidth(), (box.anchor.y - 0.5f) * box.GetScaledHeight(),
                         (box.anchor.z - 0.5f) * box.size.z * box.scale.z);
    const CPlaceObject* parent = GetTransformParent();
    return (parent ? parent->GetWorldTransform() * placement : placement).Invert();
}

void CPlaceCameraObject::Serialize(CArchive& archive, int documentVersion)
{
    CPlaceObject::Serialize(archive, documentVersion);

    const RequiredChunk chunk(archive, kCameraChunk, kVersionFlippedByDefault, "Invalid camera chunk");
    SerializeAspect(archive);
    SerializeFlagWord(archive, {{m_settings.extentSwitchA, 0, kInverted},
                                {m_settings.extentSwitchB, 1, kInverted},
                                {m_settings.useDepth, 2},
                                {m_settings.clearDepth, 3, kInverted},
                                {m_settings.is3D, 4}});
    if (chunk.Version() >= kVersionWithLens)
        archive.Serialize(m_settings.distance, m_settings.projectionFactor, m_settings.fieldOfView);
    SerializeLayers(archive);
    if (chunk.Version() < kVersionFlippedByDefault)
        GetFlags().flipY = !GetFlags().flipY;
}

void CPlaceCameraObject::SerializeAspect(CArchive& archive)
{
    CPoint stored = m_settings.aspect;
    archive.Serialize(stored);
    if (stored != CPoint())
        m_settings.aspect = Geometry::ReduceFraction(stored.x, stored.y);
}

void CPlaceCameraObject::SerializeLayers(CArchive& archive)
{
    const RequiredChunk chunk(archive, kLayersChunk, kLayersVersion, "Invalid camera layers chunk");
    if (archive.IsReading())
        return archive.SerializeVector<CPlaceException>(m_storedLayerIDs);

    archive.SerializeCount(m_layers.size(), sizeof(uint32_t));
    for (const CPlaceLayer* layer : m_layers)
        archive.Write(GetDocument().GetWriteID(layer));
}

void CPlaceCameraObject::PostLoad()
{
    for (const uint32_t id : std::exchange(m_storedLayerIDs, {}))
    {
        if (CPlaceLayer* layer = GetDocument().FindLayerByID(id))
            AddLayer(*layer);
    }
}

} // namespace PlaceSDK
