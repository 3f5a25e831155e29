#pragma once

#include "engine/geometry/spline.h"
#include "sdk/place/modifiers/mesh_modifier.h"
#include "sdk/place/place_camera_object.h"
#include "sdk/place/place_glim_object.h"
#include "sdk/place/place_group_object.h"
#include "sdk/place/place_layer.h"
#include "sdk/place/place_mesh_object.h"
#include "sdk/place/place_sprite_object.h"

// The builders are small handles into a CPlaceWriter's document: copy them freely while the writer lives. Every call
// returns the handle, so calls chain, and `Get()` reaches whatever has no call of its own.
// Coordinates are pixels in the space of the object's transform parent, or of the place when it has none.

namespace Authoring
{

using PointList = std::vector<Engine::CVector2>;

/// Straight segments through the points.
Engine::CSpline MakePolyline(const PointList& points, bool closed);

namespace Detail
{
void SetBox(PlaceSDK::CPlaceObject& object, float left, float top, float width, float height);
void MoveAnchor(PlaceSDK::CPlaceObject& object, Engine::CVector2 anchor);
void SetOutline(PlaceSDK::CPlaceObject& object, Engine::CSpline outline);
void SetControlPoint(PlaceSDK::CPlaceObject& object, std::string_view name, Engine::CVector2 point);

/// Texts become `CString` and doubles `float`; everything else is stored as it is.
template <class T>
void SetProperty(Engine::CCustomPropertyList& properties, std::string_view name, T value)
{
    if constexpr (std::is_convertible_v<T, std::string_view>)
        properties.Set(name, Engine::CString(std::string_view(value)));
    else if constexpr (std::is_floating_point_v<T>)
        properties.Set(name, static_cast<float>(value));
    else
        properties.Set(name, std::move(value));
}
} // namespace Detail

/// What objects of every kind can be given.
template <class Self, class Object>
class ObjectBuilder
{
public:
    explicit ObjectBuilder(Object& object) : m_object(&object) {}

    Object& Get() const { return *m_object; }
    operator PlaceSDK::CPlaceObject&() const { return *m_object; }

    /// Makes the unrotated, unscaled object cover this rectangle, whatever its anchor.
    Self Box(float left, float top, float width, float height) const
    {
        Detail::SetBox(Get(), left, top, width, height);
        return Handle();
    }
    /// Where the anchor stands: the centre, unless `Anchor` says otherwise.
    Self At(float x, float y, float z = 0) const { return Set(Transform().position, {x, y, z}); }
    Self Size(float width, float height) const { return Set(Transform().size, {width, height, 0}); }
    /// The point that the object turns and scales about, in fractions of its size. The box stays where it is.
    Self Anchor(float x, float y) const
    {
        Detail::MoveAnchor(Get(), {x, y});
        return Handle();
    }
    Self Scale(float x, float y) const { return Set(Transform().scale, {x, y, 1}); }
    /// Radians, clockwise.
    Self Angle(float angle) const { return Set(Transform().angle, angle); }
    Self Parent(PlaceSDK::CPlaceObject& parent) const
    {
        Get().SetTransformParent(&parent);
        return Handle();
    }

    Self Hidden(bool hidden = true) const { return Set(Get().GetFlags().hidden, hidden); }
    Self Opaque(bool opaque = true) const { return Set(Get().GetFlags().opaque, opaque); }
    Self FlipX(bool flip = true) const { return Set(Get().GetFlags().flipX, flip); }
    Self FlipY(bool flip = true) const { return Set(Get().GetFlags().flipY, flip); }
    Self Color(const Engine::CColor& color) const
    {
        Get().SetColor(color);
        return Handle();
    }
    Self Alpha(float alpha) const
    {
        Get().SetAlpha(alpha);
        return Handle();
    }

    /// An int, float, bool, text or colour, or one of the values of engine/reflection/property_values.h.
    template <class T>
    Self Property(std::string_view name, T value) const
    {
        Detail::SetProperty(Get().GetProperties(), name, std::move(value));
        return Handle();
    }

    // The next three store their points relative to the object, so place the object first.

    /// A point property. The game counts these in the byte order of their names.
    Self ControlPoint(std::string_view name, Engine::CVector2 point) const
    {
        Detail::SetControlPoint(Get(), name, point);
        return Handle();
    }
    /// The hit outline of a sprite, the spawn shape of an emitter, the path of a mesh, or the curve of a spline.
    Self Mask(const Engine::CSpline& outline) const
    {
        Detail::SetOutline(Get(), outline);
        return Handle();
    }
    Self Mask(const PointList& polygon) const { return Mask(MakePolyline(polygon, true)); }

protected:
    Self Handle() const { return Self(*m_object); }

    template <class T>
    Self Set(T& field, const T& value) const
    {
        field = value;
        return Handle();
    }

private:
    PlaceSDK::CTransformRecord& Transform() const { return m_object->GetTransform(); }

    Object* m_object;
};

/// A point or a spline, or any object whose kind no longer matters.
class PlainBuilder : public ObjectBuilder<PlainBuilder, PlaceSDK::CPlaceObject>
{
public:
    using ObjectBuilder::ObjectBuilder;
};

class SpriteBuilder : public ObjectBuilder<SpriteBuilder, PlaceSDK::CPlaceSpriteObject>
{
public:
    using ObjectBuilder::ObjectBuilder;

    SpriteBuilder Frame(int frame) const;
    /// Plays the sprite's frames at its own rate.
    SpriteBuilder Animated(bool animated = true) const { return Set(Get().GetStyle().animated, animated); }
    SpriteBuilder Smooth(bool smooth = true) const { return Set(Get().GetStyle().smooth, smooth); }
    SpriteBuilder Blend(PlaceSDK::BlendMode mode) const { return Set(Get().GetStyle().blendMode, mode); }
    /// Repeats the image instead of stretching it, each copy 1 / `scale` of its own size.
    SpriteBuilder Tiled(bool x, bool y, Engine::CVector2 scale = {1, 1}) const;
    SpriteBuilder TextureOffset(float x, float y) const { return Set(Get().GetStyle().textureOffset, {x, y}); }
};

class CameraBuilder : public ObjectBuilder<CameraBuilder, PlaceSDK::CPlaceCameraObject>
{
public:
    using ObjectBuilder::ObjectBuilder;

    /// A camera that is given no layer shows all layers of the finished place.
    CameraBuilder Shows(PlaceSDK::CPlaceLayer& layer) const;
    PlaceSDK::CameraSettings& Settings() const { return Get().GetSettings(); }
};

class EmitterBuilder : public ObjectBuilder<EmitterBuilder, PlaceSDK::CPlaceGlimObject>
{
public:
    using ObjectBuilder::ObjectBuilder;

    /// Runs on without ever starting over.
    EmitterBuilder Endless() const { return Set(Settings().noTimeWrap, true); }
    /// Starts over after this many seconds instead of whenever it has run out of particles.
    EmitterBuilder RepeatEvery(float seconds) const;
    /// Off for an effect that the game or a scene starts.
    EmitterBuilder Emitting(bool emit) const { return Set(Values().emit, emit); }
    /// Particles are born anywhere inside the mask.
    EmitterBuilder FillMask() const { return Set(Settings().useSpline, true); }
    PlaceSDK::EmissionSettings& Settings() const { return Get().GetSettings(); }
    PlaceSDK::EmitterValues& Values() const { return Get().GetEmitter()->GetValues(); }
};

class MeshBuilder : public ObjectBuilder<MeshBuilder, PlaceSDK::CPlaceMeshObject>
{
public:
    using ObjectBuilder::ObjectBuilder;

    MeshBuilder Smooth(bool smooth = true) const { return Set(Get().GetStyle().smooth, smooth); }
    MeshBuilder Blend(PlaceSDK::BlendMode mode) const { return Set(Get().GetStyle().blendMode, mode); }

    /// Appends a modifier and returns it to be set up. Its sprites come from `CPlaceWriter::SpriteReference`.
    template <class Modifier>
    Modifier& AddModifier() const
    {
        return static_cast<Modifier&>(Get().AddModifier(std::make_unique<Modifier>(&Get())));
    }
    /// The same by registered class name.
    PlaceSDK::CPlaceBaseMeshModifier& AddModifier(std::string_view className) const;
};

class GroupBuilder;

/// Appends objects to a layer or a group; later ones are drawn above earlier ones.
class ObjectList
{
public:
    explicit ObjectList(PlaceSDK::CPlaceLayer& layer) : m_layer(&layer) {}
    explicit ObjectList(PlaceSDK::CPlaceGroupObject& group) : m_group(&group) {}

    /// The image is stretched over the object's box, so give it one.
    SpriteBuilder Sprite(std::string_view name, std::string_view spriteFile, std::string_view spriteName) const;
    /// A sprite object without an image: a rectangle that the game can find.
    SpriteBuilder Region(std::string_view name) const;
    /// A spline object whose box is fitted round the curve.
    PlainBuilder Spline(std::string_view name, const Engine::CSpline& curve) const;
    PlainBuilder Point(std::string_view name, float x, float y) const;
    GroupBuilder Group(std::string_view name) const;
    EmitterBuilder Emitter(std::string_view name, std::string_view particleFile, std::string_view emitterName) const;
    CameraBuilder Camera(std::string_view name) const;
    MeshBuilder Mesh(std::string_view name) const;

private:
    template <class Object>
    Object& Append(PlaceSDK::ObjectKind kind, std::string_view name) const;

    PlaceSDK::CPlaceLayer* m_layer = nullptr;
    PlaceSDK::CPlaceGroupObject* m_group = nullptr;
};

class GroupBuilder : public ObjectBuilder<GroupBuilder, PlaceSDK::CPlaceGroupObject>, public ObjectList
{
public:
    explicit GroupBuilder(PlaceSDK::CPlaceGroupObject& group) : ObjectBuilder(group), ObjectList(group) {}
};

class LayerBuilder : public ObjectList
{
public:
    explicit LayerBuilder(PlaceSDK::CPlaceLayer& layer) : ObjectList(layer), m_layer(&layer) {}

    PlaceSDK::CPlaceLayer& Get() const { return *m_layer; }
    operator PlaceSDK::CPlaceLayer&() const { return *m_layer; }

    template <class T>
    LayerBuilder Property(std::string_view name, T value) const
    {
        Detail::SetProperty(m_layer->GetProperties(), name, std::move(value));
        return *this;
    }

private:
    PlaceSDK::CPlaceLayer* m_layer;
};

} // namespace Authoring
