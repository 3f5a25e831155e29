#include "tools/authoring/place/object_builders.h"

#include "sdk/place/place_document.h"

using namespace Engine;
using namespace PlaceSDK;

namespace Authoring
{
namespace
{

CMatrix34 FromParentToUnitSquare(const CPlaceObject& object)
{
    // Inverted apart: a box of ordinary size times a small scale is well conditioned where the product need not be.
    return object.GetTransform().GetSizeMatrix().Invert() * object.GetLocalTransform().Invert();
}

CRectF GetControlBounds(const CSpline& curve)
{
    CPolygon points;
    for (const Geometry::CSplinePoint& point : curve.GetPoints())
        points.push_back(point.position);
    return points.GetBounds();
}

} // namespace

CSpline MakePolyline(const PointList& points, bool closed)
{
    CSpline spline;
    spline.SetClosed(closed);
    for (const CVector2& point : points)
        spline.AddCorner(CVector3(point));
    spline.UpdateTangents();
    return spline;
}

void Detail::SetBox(CPlaceObject& object, float left, float top, float width, float height)
{
    CTransformRecord& box = object.GetTransform();
    box.size = {width, height, 0};
    box.position = {left + box.anchor.x * width, top + box.anchor.y * height, box.position.z};
}

void Detail::MoveAnchor(CPlaceObject& object, CVector2 anchor)
{
    CTransformRecord& box = object.GetTransform();
    const CVector2 shift = anchor - box.anchor.XY();
    box.position += box.GetLocalTransform().TransformDirection({shift.x * box.size.x, shift.y * box.size.y, 0});
    box.anchor = CVector3(anchor);
}

void Detail::SetOutline(CPlaceObject& object, CSpline outline)
{
    outline.Transform(FromParentToUnitSquare(object));
    // A reader recomputes the handles that have a rule, so the file holds them as it will.
    outline.UpdateTangents();
    object.SetSpline(outline);
}

void Detail::SetControlPoint(CPlaceObject& object, std::string_view name, CVector2 point)
{
    object.GetProperties().Set(name, FromParentToUnitSquare(object).TransformPoint2D(point));
}

SpriteBuilder SpriteBuilder::Frame(int frame) const
{
    Get().SetFrame(frame);
    return *this;
}

SpriteBuilder SpriteBuilder::Tiled(bool x, bool y, CVector2 scale) const
{
    SpriteStyle& style = Get().GetStyle();
    style.tileX = x;
    style.tileY = y;
    return Set(style.tileScale, scale);
}

CameraBuilder CameraBuilder::Shows(CPlaceLayer& layer) const
{
    Get().AddLayer(layer);
    return *this;
}

EmitterBuilder EmitterBuilder::RepeatEvery(float seconds) const
{
    Settings().intervalLooping = false;
    return Set(Settings().duration, seconds);
}

CPlaceBaseMeshModifier& MeshBuilder::AddModifier(std::string_view className) const
{
    return Get().AddModifier(Get().CreateModifier(className));
}

template <class Object>
Object& ObjectList::Append(ObjectKind kind, std::string_view name) const
{
    CPlaceObject& object = (m_layer ? m_layer->GetDocument() : m_group->GetDocument()).CreateObjectOfKind(kind);
    object.SetName(name);
    if (m_layer)
        m_layer->AddObject(object);
    else
        m_group->AddObject(object);
    return static_cast<Object&>(object);
}

SpriteBuilder ObjectList::Sprite(std::string_view name, std::string_view spriteFile, std::string_view spriteName) const
{
    const SpriteBuilder sprite = Region(name);
    sprite.Get().SetSprite(&sprite.Get().GetDocument().GetSpriteLib().GetOrAddReference(spriteFile, spriteName));
    return sprite;
}

SpriteBuilder ObjectList::Region(std::string_view name) const
{
    return SpriteBuilder(Append<CPlaceSpriteObject>(ObjectKind::SpriteWithoutImage, name));
}

PlainBuilder ObjectList::Spline(std::string_view name, const CSpline& curve) const
{
    const CRectF bounds = GetControlBounds(curve);
    return PlainBuilder(Append<CPlaceObject>(ObjectKind::Spline, name))
        .Box(bounds.left, bounds.top, bounds.Width(), bounds.Height())
        .Mask(curve);
}

PlainBuilder ObjectList::Point(std::string_view name, float x, float y) const
{
    return PlainBuilder(Append<CPlaceObject>(ObjectKind::Point, name)).At(x, y);
}

GroupBuilder ObjectList::Group(std::string_view name) const
{
    return GroupBuilder(Append<CPlaceGroupObject>(ObjectKind::Group, name));
}

EmitterBuilder ObjectList::Emitter(std::string_view name, std::string_view particleFile,
                                   std::string_view emitterName) const
{
    auto& object = Append<CPlaceGlimObject>(ObjectKind::Emitter, name);
    object.SetEmitter(object.GetDocument().GetEmitterLibrary().GetOrAddFile(particleFile), emitterName);
    return EmitterBuilder(object);
}

CameraBuilder ObjectList::Camera(std::string_view name) const
{
    return CameraBuilder(Append<CPlaceCameraObject>(ObjectKind::Camera, name));
}

MeshBuilder ObjectList::Mesh(std::string_view name) const
{
    return MeshBuilder(Append<CPlaceMeshObject>(ObjectKind::Mesh, name));
}

} // namespace Authoring
