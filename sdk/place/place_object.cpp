#include "sdk/place/place_object.h"

#include "sdk/place/place_document.h"
#include "sdk/place/place_format.h"
#include "sdk/place/place_group_object.h"
#include "sdk/place/place_object_node.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kObjectChunk = 0x1111;
constexpr uint32_t kVersionWithSpriteColor = 0x102;
constexpr uint32_t kVersionWithAnyColor = 0x103;
constexpr uint32_t kVersionWithParent = 0x104;

constexpr uint32_t kMaskWrapperChunk = 0;
constexpr uint32_t kMaskWrapperVersion = 0x100;
constexpr uint32_t kMaskChunk = 0x7383;
constexpr uint32_t kVersionWithUnitMask = 0x101;

float InverseOrOne(float value)
{
    return value == 0 ? 1.0f : 1 / value;
}

} // namespace

CPlaceObject::CPlaceObject(CPlaceDocument& document, ObjectKind kind)
    : m_document(document), m_kind(kind), m_properties(document.GetSchema())
{
}

CPlaceObject::~CPlaceObject()
{
    ReleaseAnimObject();
}

void CPlaceObject::SetNode(std::unique_ptr<CPlaceObjectNode> node)
{
    m_node = std::move(node);
}

CPlaceLayer* CPlaceObject::GetOwnerLayer() const
{
    return m_parentGroup ? m_parentGroup->GetOwnerLayer() : m_layer;
}

void CPlaceObject::Detach()
{
    if (m_parentGroup)
        std::erase(m_parentGroup->m_children, this);
    if (m_layer)
        std::erase(m_layer->m_objects, this);
    m_parentGroup = nullptr;
    m_layer = nullptr;
}

void CPlaceObject::MoveInto(std::vector<CPlaceObject*>& list, int position)
{
    Detach();
    const bool append = position < 0 || position > std::ssize(list);
    list.insert(append ? list.end() : list.begin() + position, this);
}

bool CPlaceObject::GetInheritedFlag() const
{
    return m_flags.hidden || (m_parentGroup && m_parentGroup->GetInheritedFlag());
}

void CPlaceObject::SetColor(uint32_t packed)
{
    m_color = CColor::FromRGBA(packed);
}

void CPlaceObject::SetAlpha(float alpha)
{
    SetColor(WithAlpha(m_color.ToRGBA(), ChannelToByte(alpha)));
}

bool CPlaceObject::HasProperty(std::string_view name) const
{
    return m_properties.Has(name);
}

void CPlaceObject::SetSpline(const CSpline& spline)
{
    m_spline = std::make_unique<CSpline>(spline);
}

void CPlaceObject::SetTransformParent(CPlaceObject* parent)
{
    for (const CPlaceObject* ancestor = parent; ancestor; ancestor = ancestor->m_transformParent)
    {
        if (ancestor == this)
            throw CPlaceException("PlaceSDK::CPlaceObject::SetTransformParent(...) : FAILED : "
                                  "Unable to set transform parent: reference loop found");
    }
    m_transformParent = parent;
}

CMatrix34 CPlaceObject::GetWorldTransform() const
{
    return m_transformParent ? m_transformParent->GetWorldTransform() * GetLocalTransform() : GetLocalTransform();
}

CMatrix34 CPlaceObject::GetWorldMatrix() const
{
    return GetWorldTransform() * m_transform.GetSizeMatrix();
}

CMatrix34 CPlaceObject::GetMirrorMatrix() const
{
    CMatrix34 mirror = CMatrix34::Scaling({m_flags.flipX ? -1.0f : 1.0f, m_flags.flipY ? -1.0f : 1.0f, 1});
    mirror.SetTranslation({m_flags.flipX ? 1.0f : 0.0f, m_flags.flipY ? 1.0f : 0.0f, 0});
    return mirror;
}

CMatrix23 CPlaceObject::GetLocalMatrix() const
{
    CMatrix23 matrix = CMatrix23::Scaling(m_transform.scale.x, m_transform.scale.y);
    matrix.Rotate(m_transform.angle);
    const CVector2 pivot(m_transform.size.x * m_transform.anchor.x, m_transform.size.y * m_transform.anchor.y);
    matrix.Translate(m_transform.position.XY() - matrix.TransformDirection(pivot));
    return matrix;
}

CPoint CPlaceObject::GetScreenSize() const
{
    return CPoint::FromVector2({m_transform.GetScaledWidth(), m_transform.GetScaledHeight()});
}

void CPlaceObject::CopyTo(CPlaceObject& target) const
{
    if (&target == this)
        return;
    target.m_transform = m_transform;
    target.m_flags = m_flags;
    target.m_color = m_color;
    target.m_name = m_name;
    target.m_kind = m_kind;
    target.m_spline = m_spline ? std::make_unique<CSpline>(*m_spline) : nullptr;
    target.m_properties.CopyFrom(m_properties);
}

uint32_t CPlaceObject::GetWriteID() const
{
    return m_document.GetWriteID(this);
}

std::string_view CPlaceObject::GetAnimClassName() const
{
    switch (m_kind)
    {
    case ObjectKind::Sprite:
    case ObjectKind::SpriteWithoutImage:
        return "CAniSpriteObject";
    case ObjectKind::Spline:
        return "CAniSplineObject";
    case ObjectKind::Group:
        return "CAniGroupObject";
    case ObjectKind::Point:
        return "CAniPointObject";
    case ObjectKind::Emitter:
        return "CAniGlimObject";
    case ObjectKind::Camera:
        return "CAniCameraObject";
    case ObjectKind::Mesh:
        return "CAniMeshObject";
    }
    return "CAniPlaceObject";
}

void CPlaceObject::Serialize(CArchive& archive, int documentVersion)
{
    if (archive.IsWriting())
        archive.Write(m_kind);

    const RequiredChunk chunk(archive, kObjectChunk, kVersionWithParent);
    archive.Serialize(m_name);
    m_document.SerializeID(archive, *this);
    m_transform.Serialize(archive, documentVersion);
    SerializeFlags(archive);
    if (chunk.Version() >= kVersionWithSpriteColor)
        SerializePackedColor(archive, m_color);
    if (chunk.Version() < kVersionWithAnyColor && m_kind != ObjectKind::Sprite)
        SetColor(kPackedWhite);
    if (chunk.Version() >= kVersionWithParent)
        SerializeParent(archive);
    SerializeMask(archive);
    m_properties.Serialize(archive);
}

void CPlaceObject::SerializeFlags(CArchive& archive)
{
    SerializeFlagWord(archive, {{m_flags.hidden, 0},
                                {m_flags.switch1, 1},
                                {m_flags.opaque, 2},
                                {m_flags.flipX, 3},
                                {m_flags.flipY, 4},
                                {m_flags.switch2, 7},
                                {m_flags.groupOpen, 8, kInverted},
                                {m_flags.switch3, 9}});
}

void CPlaceObject::SerializeParent(CArchive& archive)
{
    if (archive.IsWriting())
        archive.Write(m_document.GetWriteID(m_transformParent));
    else if (const auto parentID = archive.Read<uint32_t>())
        m_document.AddParentLink(*this, parentID);
}

void CPlaceObject::SerializeMask(CArchive& archive)
{
    const ScopedChunk wrapper(archive, kMaskWrapperChunk, kMaskWrapperVersion);
    if (wrapper.Version() < kMaskWrapperVersion)
        return SkipBody(archive, wrapper);

    const RequiredChunk chunk(archive, kMaskChunk, kVersionWithUnitMask, "Can't find SplineMaskChunk");
    // A spline object's curve follows the base chunk instead.
    if (m_kind == ObjectKind::Spline)
        return SkipBody(archive, chunk);

    bool hasMask = m_spline != nullptr;
    archive.Serialize(hasMask);
    if (!hasMask)
        return;
    if (archive.IsReading())
        SetSpline({});
    m_spline->Serialize(archive);
    if (chunk.Version() < kVersionWithUnitMask)
        ConvertOldSpline();
}

void CPlaceObject::ConvertOldSpline()
{
    const float width = m_transform.GetScaledWidth();
    const float height = m_transform.GetScaledHeight();
    CMatrix34 toUnitSquare = CMatrix34::RotationZ(-m_transform.angle);
    toUnitSquare.ApplyPivot(m_transform.position);
    toUnitSquare.Translate({m_transform.anchor.x * width, m_transform.anchor.y * height, 0});
    toUnitSquare.ScaleRows(InverseOrOne(width), InverseOrOne(height), 1);
    m_spline->Transform(toUnitSquare);
}

CPlaceSplineObject::CPlaceSplineObject(CPlaceDocument& document) : CPlaceObject(document, ObjectKind::Spline)
{
    SetSpline({});
}

void CPlaceSplineObject::Serialize(CArchive& archive, int documentVersion)
{
    CPlaceObject::Serialize(archive, documentVersion);
    GetSpline()->Serialize(archive);
    if (documentVersion < PlaceVersion::Depth)
        ConvertOldSpline();
}

} // namespace PlaceSDK
