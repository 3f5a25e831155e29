#pragma once

#include "engine/core/string.h"
#include "engine/geometry/vector.h"
#include "engine/reflection/value.h"
#include "engine/scene/key.h"
#include "engine/scene/reference_target.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace PlaceSDK
{
class CPlaceAnimLink;
}

namespace Engine
{
class CArchive;
}

namespace Engine::Reflection
{
class CClassDescriptor;
class CProperty;
} // namespace Engine::Reflection

namespace Engine::Scene
{
class CAnimatable;
class CController;

/// The objects that one pass of scaling, offsetting or shifting has handled, so that a shared one changes once.
using VisitedSet = std::set<const CAnimatable*>;

/// An object that a scene can hold and name.
class IReflectionAnimObject : public CReferenceTarget
{
public:
    virtual CString GetName() const = 0;
    /// Writes the object's record, or reads its body. False when this archive has had the body before: a derived class
    /// then stores nothing either. `version` is that of the enclosing scene chunk.
    virtual bool Serialize(CArchive& archive, int version) = 0;
};

/// Owns at most one controller for each reflected property of its class, and applies their values to the properties.
///
/// Its numbered children ("sub-animatables") are those controllers, the base class's properties first; containers add
/// their own after them. Children are lent, not given: wrap one in a CRefPointer to keep it. An index that names no
/// child gives null or is ignored.
class CAnimatable : public IReflectionAnimObject
{
public:
    CAnimatable();
    ~CAnimatable() override;

    CString GetName() const override;
    bool Serialize(CArchive& archive, int version) override;
    Reply OnReferenceMessage(CReferenceTarget& from, Message message) override;
    /// Also releases every controller and empties the table.
    void OnNoDependents() override;
    /// The link that held this object has let go of it.
    virtual void OnUnlinked(const PlaceSDK::CPlaceAnimLink& /*link*/) {}

    const Reflection::CClassDescriptor& GetClass() const;
    /// The class's name without its scope.
    virtual CString GetClassName() const;
    int32_t GetSerial() const { return m_serial; }
    void SetSerial(int32_t serial) { m_serial = serial; }

    /// Sets every property whose controller is not constant to its value at `time`, here and in the children.
    virtual void Animate(double time);
    /// Starts fetching into the cache what `Animate` will read. Stage 0 is this object, 1 its table, 2 its controllers,
    /// 3 their tables, and so on; a stage reads only what the earlier ones have fetched.
    void Prefetch(int stage) const;
    /// The opposite direction: makes the controllers agree with the properties at `time`, by setting keys or else by
    /// offsetting all keys.
    bool CaptureValues(double time, bool setKeys);
    virtual bool IsConstant() const;

    virtual int GetSubAnimCount() const;
    virtual CAnimatable* GetSubAnim(int index) const;
    virtual CString GetSubAnimName(int index) const;
    virtual const Reflection::CClassDescriptor* GetSubAnimValueType(int index) const;
    /// The first child of exactly that name, or -1.
    int FindSubAnimIndex(std::string_view name) const;
    CAnimatable* GetControllerByName(std::string_view name) const;

    int GetPropertyCount() const { return static_cast<int>(m_table.size()); }
    const Reflection::CProperty* GetPropertyDescriptor(int index) const;
    int FindPropertyIndex(const Reflection::CProperty& property) const;
    CController* GetController(int index) const;
    /// Replaces a property's controller (null for none) and refers to the new one. False for no such property.
    bool SetController(int index, const CRefPointer<CController>& controller);
    /// Replaces the pointer only, and leaves the reference lists alone.
    virtual void SetControllerAt(CController* controller, int index);
    /// Takes child `index` out.
    virtual void RemoveController(int index);
    void AddControllerEntry(const Reflection::CProperty& property, CController* controller);
    /// Gives every property the default controller of its type, holding the present value. Throws when there is none.
    void CreateDefaultControllers();

    /// Moves every key under this object in time.
    void ShiftKeys(double offset);
    virtual void ScaleValues(VisitedSet& /*visited*/, const CVector3& /*factors*/) {}
    virtual void OffsetValues(VisitedSet& /*visited*/, const CVector3& /*offsets*/) {}
    void ScaleControllerValues(VisitedSet& visited, std::string_view name, const CVector3& factors);
    void OffsetControllerValues(VisitedSet& visited, std::string_view name, const CVector3& offsets);

    // Key editing. Only key tables have keys; see CKeyTable, which also takes whole records with AddKey.
    virtual int GetKeyCount() const { return 0; }
    virtual Key* GetKey(int /*index*/) { return nullptr; }
    virtual double GetKeyTime(int /*index*/) const { return 0.0; }
    /// The first key at exactly `time`, or -1.
    virtual int FindKeyIndex(double /*time*/) const { return -1; }
    bool HasKeyAt(double time) const { return FindKeyIndex(time) >= 0; }
    /// The time of the nearest key at or beyond `time` in that direction, else that of the outermost key.
    virtual bool FindNeighbourKeyTime(double /*time*/, KeyDirection, double& /*keyTime*/) const { return false; }
    virtual FindResult FindKeysInBox(KeyHits&, const KeyBox&, int /*flags*/) const { return FindResult::NotSupported; }
    virtual void AddKeyAt(double /*time*/, int32_t /*flags*/) {}
    virtual void SetKeyValue(int /*index*/, float /*value*/) {}
    virtual void SetKeyTime(int /*index*/, double /*time*/) {}
    virtual void DeleteKey(int /*index*/) {}
    virtual void DeleteKeys(int /*mode*/) {}
    virtual void DeleteKeysAt(double /*time*/) {}
    virtual bool IsKeySelected(int /*index*/) const { return false; }
    int GetSelectedKeyCount() const;
    /// The first selected key after `index`, or -1.
    int GetNextSelectedKey(int index) const;
    virtual void SelectKey(int /*index*/, bool /*select*/) {}
    virtual void SelectKeys(int /*mode*/, const KeyHits&) {}
    virtual void OffsetKeyValues(const Reflection::CValue& /*offset*/, bool /*selectedOnly*/) {}
    virtual void RemapKeyTimes(const TimeMapping&, int /*flags*/) {}
    virtual void SnapKeyValues(bool /*selectedOnly*/) {}

protected:
    /// A class with reflected properties calls this in its constructor, with a boxed pointer to itself as its own
    /// class. Builds the controller table. The class must have been registered.
    void SetReflectionInstance(const Reflection::CValue& self);
    const Reflection::CValue& GetReflectionInstance() const { return m_instance; }

    /// While one lives, "changed" messages from the references stop here; Finish() sends one for all of them.
    class NotificationHold
    {
    public:
        explicit NotificationHold(CAnimatable& owner);
        NotificationHold(const NotificationHold&) = delete;
        ~NotificationHold();
        void Finish();

    private:
        CAnimatable& m_owner;
    };

    /// False for the classes whose old records end after the flags.
    virtual bool HasLegacyControllerChunk() const { return true; }

private:
    struct Entry
    {
        const Reflection::CProperty* property;
        CRefPointer<CController> controller;
    };

    bool IsTableIndex(int index) const { return index >= 0 && index < GetPropertyCount(); }
    void BuildControllerTable();
    void CaptureProperty(const Reflection::CProperty& property, CController& controller, double time, bool setKeys);
    void ShiftKeysOnce(VisitedSet& visited, double offset);

    void SerializeFlags(CArchive& archive);
    void WriteControllers(CArchive& archive, int version);
    void ReadControllers(CArchive& archive, int version);
    void ReadLegacyControllers(CArchive& archive, int version);

    std::vector<Entry> m_table;
    Reflection::CValue m_instance;
    uint32_t m_flags = 0;
    int32_t m_serial;
    bool m_state = true;
};

/// While one lives no controller counts as constant, so that `Animate` writes every property.
/// These do not nest: the end of an inner one ends the outer one too.
class FullEvaluation
{
public:
    FullEvaluation() { s_active = true; }
    FullEvaluation(const FullEvaluation&) = delete;
    ~FullEvaluation() { s_active = false; }

    static bool IsActive() { return s_active; }

private:
    static inline bool s_active = false;
};
} // namespace Engine::Scene
