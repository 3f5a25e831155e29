#pragma once

#include "engine/geometry/spline.h"
#include "sdk/place/place_node.h"
#include "sdk/place/place_object.h"

namespace Engine::Graphics
{
class CDrawList;
}

namespace Engine::Scene
{
class CReferenceTarget;
}

class CPlaceFile;
class CPlaceGlimNode;
class CPlaceLayerNode;
class CPlaceSpriteNode;

/// The engine's handle of a place object: geometry, typed properties and drawing. A node lives as long as its place
/// file, so whoever keeps a pointer to one keeps the file too.
class CPlaceObjectNode : public IPlaceNode
{
public:
    CPlaceObjectNode(CPlaceFile& file, PlaceSDK::CPlaceObject& object) : m_file(file), m_object(object) {}
    virtual ~CPlaceObjectNode() = default;
    CPlaceObjectNode(const CPlaceObjectNode&) = delete;
    CPlaceObjectNode& operator=(const CPlaceObjectNode&) = delete;

    PlaceSDK::CPlaceObject& GetObject() const { return m_object; }
    CPlaceFile& GetPlaceFile() const { return m_file; }
    /// The layer of the object's top-level ancestor.
    CPlaceLayerNode* GetLayerNode() const;

    // Shorthands for the object's own fields.
    const Engine::CString& GetName() const { return m_object.GetName(); }
    PlaceSDK::ObjectKind GetKind() const { return m_object.GetKind(); }
    bool IsSprite() const { return GetKind() == PlaceSDK::ObjectKind::Sprite; }
    bool IsGroup() const { return GetKind() == PlaceSDK::ObjectKind::Group; }
    bool IsEmitter() const { return GetKind() == PlaceSDK::ObjectKind::Emitter; }
    PlaceSDK::CTransformRecord& GetTransform() const { return m_object.GetTransform(); }
    bool IsHidden() const { return m_object.IsHidden(); }
    void SetHidden(bool hidden) const { m_object.SetHidden(hidden); }
    void SetAlpha(float alpha) const { m_object.SetAlpha(alpha); }

    /// Each throws Engine::CException for an object of another kind. A sprite without an image is no sprite here.
    CPlaceSpriteNode& AsSpriteObject();
    CPlaceObjectNode& AsGroup();
    CPlaceGlimNode& AsGlimObject();
    CPlaceObjectNode& AsCameraObject();

    /// Both throw as `AsGroup` does.
    PlaceNodeList GetChildren() const;
    /// The first direct child of that name, ignoring case, or null.
    CPlaceObjectNode* FindChild(std::string_view name) const { return GetChildren().Find(name); }

    /// The reads throw Engine::CException for a missing name and for a value of another type.
    Engine::CCustomPropertyList& GetProperties() const override { return m_object.GetProperties(); }
    bool HasProperty(std::string_view name) const { return m_object.HasProperty(name); }
    /// Also reads enumerations and flag sets.
    int GetIntProperty(std::string_view name) const;
    float GetFloatProperty(std::string_view name) const { return GetProperties().GetFloat(name); }
    bool GetBoolProperty(std::string_view name) const { return GetProperties().GetBool(name); }
    const Engine::CString& GetStringProperty(std::string_view name) const { return GetProperties().GetString(name); }

    /// The control points among the properties, in the order of their names.
    int GetPointPropertyCount() const { return GetProperties().CountPointValues(); }
    /// As stored: a point of the unit square.
    Engine::CVector2 GetFirstPointProperty() const;
    /// Mapped into the parent's space.
    Engine::CVector2 GetPointProperty(int index) const;
    Engine::CPoint GetPixelPointProperty(int index) const;

    /// The box in the parent's space; these three ignore rotation and transform parents.
    Engine::CRectF GetBounds() const { return GetTransform().GetBounds(); }
    Engine::CRect GetPixelRect() const { return GetTransform().GetPixelRect(); }
    Engine::CVector2 GetCenter() const;

    Engine::CMatrix23 GetLocalMatrix() const override;
    Engine::CMatrix23 GetWorldMatrix() const override;
    Engine::CRectF GetWorldBounds() const;
    Engine::CVector2 GetWorldCenter() const;
    Engine::CVector2 GetWorldAnchor() const;
    /// The corners top left, bottom left, bottom right, top right.
    Engine::CPolygon GetWorldQuad() const;
    /// The mask or curve in the space of the file; without points when the object has none.
    Engine::CSpline GetWorldSpline() const;
    /// The control points of the mask or curve in the parent's space.
    std::vector<Engine::CVector2> GetCurvePoints() const;

    /// The first thing that the object's animated object refers to, or null. The caller shares it.
    Engine::CRefPointer<Engine::Scene::CReferenceTarget> GetFirstAnimReference() const;

    /// Queues the object, moved by (x, y). Only sprites can be queued.
    virtual void Draw(Engine::Graphics::CDrawList& list, float x, float y, bool ignoreHidden, float alpha);
    /// Draws the object at once.
    virtual void DrawDirect(float x, float y, bool ignoreHidden, float alpha);

private:
    void RequireKind(PlaceSDK::ObjectKind kind, const char* requested) const;

    CPlaceFile& m_file;
    PlaceSDK::CPlaceObject& m_object;
};

/// `FindChild` that throws Engine::CException when there is no such child.
CPlaceObjectNode& FindPlaceGroupChild(const CPlaceObjectNode& group, std::string_view name);
