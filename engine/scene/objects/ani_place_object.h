#pragma once

#include "engine/scene/objects/ani_object_base.h"

namespace PlaceSDK
{
class CPlaceObject;
struct CTransformRecord;
} // namespace PlaceSDK

/// What every animated place object has: transform, colour and visibility.
class CAniPlaceBaseObject : public CAniObjectBase
{
public:
    /// Null without a target.
    PlaceSDK::CPlaceObject* GetPlaceObject() const;

    /// The target's name.
    Engine::CString GetName() const override;
    /// Reading binds the object to the target of the stored ID in the current document.
    bool Serialize(Engine::CArchive& archive, int version) override;
    void OnNoDependents() override;

    /// Degrees.
    float GetAngle() const;
    void SetAngle(float value);
    /// The setters of the flat position, zoom and size make z 0.
    Engine::CVector2 GetPosition() const;
    void SetPosition(Engine::CVector2 value);
    Engine::CVector3 GetPosition3D() const;
    void SetPosition3D(Engine::CVector3 value);
    /// The same angle as above, in radians, with its axis.
    Engine::CAXYZ GetRotation3D() const;
    void SetRotation3D(Engine::CAXYZ value);
    /// Percent.
    Engine::CVector2 GetZoom() const;
    void SetZoom(Engine::CVector2 value);
    Engine::CVector3 GetZoom3D() const;
    void SetZoom3D(Engine::CVector3 value);
    Engine::CVector2 GetSize() const;
    void SetSize(Engine::CVector2 value);
    /// Red, green, blue and alpha in percent, kept to eight bits each.
    Engine::CVector4 GetColor() const;
    void SetColor(Engine::CVector4 value);
    bool GetHide() const;
    void SetHide(bool value);
    /// The alpha alone. A property of sprites, emitters and meshes only.
    float GetOpacity();
    void SetOpacity(float value);

    // These change the keys of the controllers, for when the target has been moved or resized.
    virtual void ScaleZoom(Engine::Scene::VisitedSet& visited, const Engine::CVector3& factors);
    virtual void OffsetPosition(Engine::Scene::VisitedSet& visited, const Engine::CVector3& offsets);
    virtual void ScalePosition(Engine::Scene::VisitedSet& visited, const Engine::CVector3& factors);

protected:
    /// One float below the nearest to pi / 180; stored animations are made for it.
    static constexpr float kFromDegrees = 0.01745329f;
    static constexpr float kToDegrees = 57.29578f;

    bool Accepts(const PlaceSDK::CPlaceAnimLink& target) const override;

private:
    PlaceSDK::CTransformRecord* GetTransform() const;
    void SerializeTarget(Engine::CArchive& archive);
};

// These four differ only in the name under which scenes store them.

class CAniPlaceObject final : public CAniPlaceBaseObject
{
public:
    explicit CAniPlaceObject(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }
};

class CAniGroupObject final : public CAniPlaceBaseObject
{
public:
    explicit CAniGroupObject(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }
};

class CAniSplineObject final : public CAniPlaceBaseObject
{
public:
    explicit CAniSplineObject(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }
};

class CAniPointObject final : public CAniPlaceBaseObject
{
public:
    explicit CAniPointObject(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }
};
