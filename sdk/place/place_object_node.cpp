#include "sdk/place/place_object_node.h"

#include "engine/core/exception.h"
#include "engine/scene/animatable.h"
#include "sdk/place/place_glim_node.h"
#include "sdk/place/place_group_object.h"
#include "sdk/place/place_layer.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;
using PlaceSDK::ObjectKind;

namespace
{

std::array<CVector2, 4> MapUnitSquare(const CMatrix23& matrix)
{
    return {matrix.TransformPoint({0, 0}), matrix.TransformPoint({0, 1}), matrix.TransformPoint({1, 1}),
            matrix.TransformPoint({1, 0})};
}

CVector2 GetStoredPoint(const CSettings& properties, int index)
{
    return properties.Get<CVector2>(properties.GetPointEntryName(index));
}

} // namespace

CPlaceLayerNode* CPlaceObjectNode::GetLayerNode() const
{
    const PlaceSDK::CPlaceLayer* layer = m_object.GetOwnerLayer();
    return layer ? layer->GetNode() : nullptr;
}

void CPlaceObjectNode::RequireKind(ObjectKind kind, const char* requested) const
{
    if (GetKind() != kind)
        throw CException("Incompatible region type in '%s', %s requested", GetName(), requested);
}

CPlaceSpriteNode& CPlaceObjectNode::AsSpriteObject()
{
    RequireKind(ObjectKind::Sprite, "SpriteObject");
    return static_cast<CPlaceSpriteNode&>(*this);
}

CPlaceObjectNode& CPlaceObjectNode::AsGroup()
{
    RequireKind(ObjectKind::Group, "GroupObject");
    return *this;
}

CPlaceGlimNode& CPlaceObjectNode::AsGlimObject()
{
    RequireKind(ObjectKind::Emitter, "GlimObject");
    return static_cast<CPlaceGlimNode&>(*this);
}

CPlaceObjectNode& CPlaceObjectNode::AsCameraObject()
{
    RequireKind(ObjectKind::Camera, "CameraObject");
    return *this;
}

PlaceNodeList CPlaceObjectNode::GetChildren() const
{
    RequireKind(ObjectKind::Group, "GroupObject");
    return PlaceNodeList(static_cast<const PlaceSDK::CPlaceGroupObject&>(m_object).GetChildren());
}

int CPlaceObjectNode::GetIntProperty(std::string_view name) const
{
    const Reflection::CValue& value = GetProperties().Get(name);
    if (const auto* enumeration = value.TryGet<EnumValue>())
        return enumeration->value;
    if (const auto* flags = value.TryGet<FlagsValue>())
        return flags->value;
    return Reflection::GetValue<int>(value);
}

CVector2 CPlaceObjectNode::GetFirstPointProperty() const
{
    return GetStoredPoint(GetProperties(), 0);
}

CVector2 CPlaceObjectNode::GetPointProperty(int index) const
{
    return GetLocalMatrix().TransformPoint(GetStoredPoint(GetProperties(), index));
}

CPoint CPlaceObjectNode::GetPixelPointProperty(int index) const
{
    return CPoint::FromVector2(GetPointProperty(index));
}

CVector2 CPlaceObjectNode::GetCenter() const
{
    const PlaceSDK::CTransformRecord& box = GetTransform();
    return box.GetBounds().TopLeft() + CVector2(box.GetScaledWidth(), box.GetScaledHeight()) / 2;
}

CMatrix23 CPlaceObjectNode::GetLocalMatrix() const
{
    return CMatrix23::FromMatrix34(m_object.GetLocalTransform() * GetTransform().GetSizeMatrix());
}

CMatrix23 CPlaceObjectNode::GetWorldMatrix() const
{
    return CMatrix23::FromMatrix34(m_object.GetWorldMatrix());
}

CRectF CPlaceObjectNode::GetWorldBounds() const
{
    return CRectF::FromQuad(MapUnitSquare(GetWorldMatrix()).data());
}

CVector2 CPlaceObjectNode::GetWorldCenter() const
{
    return GetWorldMatrix().TransformPoint({0.5f, 0.5f});
}

CVector2 CPlaceObjectNode::GetWorldAnchor() const
{
    return GetWorldMatrix().TransformPoint(GetTransform().anchor.XY());
}

CPolygon CPlaceObjectNode::GetWorldQuad() const
{
    CPolygon quad;
    for (const CVector2& corner : MapUnitSquare(GetWorldMatrix()))
        quad.emplace_back(corner);
    return quad;
}

CSpline CPlaceObjectNode::GetWorldSpline() const
{
    if (!m_object.GetSpline())
        return {};
    CSpline spline = *m_object.GetSpline();
    spline.Transform(m_object.GetWorldMatrix());
    return spline;
}

std::vector<CVector2> CPlaceObjectNode::GetCurvePoints() const
{
    std::vector<CVector2> points;
    if (const CSpline* spline = m_object.GetSpline())
    {
        const CMatrix23 toParent = GetLocalMatrix();
        for (const Geometry::CSplinePoint& point : spline->GetPoints())
            points.push_back(toParent.TransformPoint(point.position.XY()));
    }
    return points;
}

CRefPointer<Scene::CReferenceTarget> CPlaceObjectNode::GetFirstAnimReference() const
{
    const Scene::CAnimatable* animated = m_object.GetAnimObject();
    return CRefPointer<Scene::CReferenceTarget>(
        animated && animated->GetReferenceCount() > 0 ? animated->GetReference(0) : nullptr);
}

void CPlaceObjectNode::Draw(Graphics::CDrawList&, float, float, bool, float) {}

void CPlaceObjectNode::DrawDirect(float, float, bool, float) {}

CPlaceObjectNode& FindPlaceGroupChild(const CPlaceObjectNode& group, std::string_view name)
{
    CPlaceObjectNode* child = group.FindChild(name);
    if (!child)
        throw CException("Can't find child '%s' in place group object", name);
    return *child;
}
