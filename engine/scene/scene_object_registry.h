#pragma once

#include "engine/reflection/class_descriptor.h"
#include "engine/scene/animatable.h"

#include <map>

namespace Engine::Scene
{
/// On a controller class or one of its bases: the type of the values that it gives.
struct ValueTypeAttribute : Reflection::CAttribute
{
    explicit ValueTypeAttribute(const Reflection::CClassDescriptor& type) : valueClass(type) {}

    const Reflection::CClassDescriptor& valueClass;
};

/// On the controller class that properties of its value type get by default.
struct DefaultControllerAttribute : Reflection::CAttribute
{
};

/// Throws CException for a class without a ValueTypeAttribute that names a registered type.
const Reflection::CClassDescriptor& GetControllerValueType(const Reflection::CClassDescriptor& controllerClass);

constexpr int32_t kFirstSerial = 1001;

/// The serial that the next animatable gets. Scenes store it, and raise it as they are read.
int32_t GetNextSerial();
/// Any value is safe: objects whose serials clash in one archive are renumbered.
void SetNextSerial(int32_t serial);
int32_t TakeNextSerial();

/// Knows the objects met in the current save or load by their serials, and the default controller of each value type.
/// Main thread only.
class CSceneObjectRegistry
{
public:
    /// Brackets one save or load: the registry forgets its objects at both ends.
    class Pass
    {
    public:
        Pass();
        Pass(const Pass&) = delete;
        ~Pass();
    };

    /// Collects the default controllers; throws CException when a value type has two.
    CSceneObjectRegistry();

    /// Null when the type has none.
    const Reflection::CClassDescriptor* GetDefaultControllerClass(const Reflection::CClassDescriptor& valueClass) const;

    /// True when this very object is registered under `serial` already. Otherwise enters it, under a new serial of its
    /// own when another object has that one.
    bool RegisterSerial(int32_t serial, CAnimatable& object);

    /// The object of a record whose class and serial have been read: the one met before, or a new one with its body.
    CRefPointer<CAnimatable> ReadObject(CArchive& archive, int version, const Reflection::CClassDescriptor& type,
                                        int32_t serial, PlaceSDK::CPlaceAnimLink* target);

private:
    struct Entry
    {
        CRefPointer<CAnimatable> object;
        /// How many objects a walk from this one meets, a shared one each time; 0 until its record is complete.
        uint64_t extent = 0;
    };

    void Clear();

    std::map<int32_t, Entry> m_objects;
    /// The running total from which the extents are taken.
    uint64_t m_objectsMet = 0;
    std::map<const Reflection::CClassDescriptor*, const Reflection::CClassDescriptor*> m_defaultControllers;
};

CSceneObjectRegistry& GetSceneObjectRegistry();
} // namespace Engine::Scene
