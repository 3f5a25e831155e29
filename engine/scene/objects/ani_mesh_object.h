#pragma once

#include "engine/scene/objects/ani_place_object.h"

#include <memory>
#include <span>

namespace PlaceSDK
{
class CPlaceBaseMeshModifier;
}

class CAniMeshObject;

/// Has one child for each modifier of its owner's mesh: that modifier's animated object, or null.
class CAniMeshModifierList final : public Engine::Scene::CAnimatable
{
public:
    explicit CAniMeshModifierList(const CAniMeshObject& owner) : m_owner(&owner) {}

    /// Refers to the new animated object of one of the modifiers and tells the dependents.
    void AddChild(Engine::Scene::CAnimatable& modifier);

    Engine::CString GetName() const override { return "Modifiers"; }
    /// Part of the owner's record, not a record of its own.
    bool Serialize(Engine::CArchive& archive, int version) override;
    int GetSubAnimCount() const override { return static_cast<int>(GetModifiers().size()); }
    Engine::Scene::CAnimatable* GetSubAnim(int index) const override;
    /// The modifier's class name without its scope.
    Engine::CString GetSubAnimName(int index) const override;

private:
    friend class CAniMeshObject;

    std::span<const std::unique_ptr<PlaceSDK::CPlaceBaseMeshModifier>> GetModifiers() const;
    PlaceSDK::CPlaceBaseMeshModifier* GetModifier(int index) const;

    /// Null once the owner is gone.
    const CAniMeshObject* m_owner;
};

/// After its properties comes one more child, "ModifierList".
class CAniMeshObject final : public CAniPlaceBaseObject
{
public:
    explicit CAniMeshObject(PlaceSDK::CPlaceAnimLink* target);
    ~CAniMeshObject() override;

    CAniMeshModifierList& GetModifierList() const { return *m_modifierList; }

    bool Serialize(Engine::CArchive& archive, int version) override;
    int GetSubAnimCount() const override { return GetPropertyCount() + 1; }
    Engine::Scene::CAnimatable* GetSubAnim(int index) const override;
    Engine::CString GetSubAnimName(int index) const override;

private:
    Engine::CRefPointer<CAniMeshModifierList> m_modifierList;
};
