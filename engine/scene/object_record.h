#pragma once

#include "engine/reflection/class_descriptor.h"
#include "engine/scene/controller.h"

// An object record is a class name, a serial and, the first time in an archive, the object's body. The name "NULL"
// alone stands for no object. Every failure here throws CException.

namespace Engine::Scene
{
/// Writes the full name of `type`, or reads a name and returns its class.
const Reflection::CClassDescriptor& SerializeClassName(CArchive& archive, const Reflection::CClassDescriptor& type);
const Reflection::CClassDescriptor& FindStoredClass(std::string_view name);

/// Makes an animatable through the creator of its class that accepts the arguments.
CRefPointer<CAnimatable> CreateAnimatable(const Reflection::CClassDescriptor& type,
                                          Reflection::ArgumentFrame arguments);
/// The same with "pTarget", which may be null, as the only argument.
CRefPointer<CAnimatable> CreateAnimatable(const Reflection::CClassDescriptor& type, PlaceSDK::CPlaceAnimLink* target);

/// Reads one record; a new object is made for `target`. On a writing archive it does nothing and returns null.
CRefPointer<CAnimatable> SerializeObjectReference(CArchive& archive, int version,
                                                  PlaceSDK::CPlaceAnimLink* target = nullptr);
void WriteObjectReference(CArchive& archive, int version, CAnimatable* object);

/// `expected` completes "... is not <expected>".
[[noreturn]] void ThrowUnexpectedClass(const CAnimatable& object, std::string_view expected);

/// Reads a record that must be a `T`, or none.
template <class T>
CRefPointer<T> ReadObjectAs(CArchive& archive, int version, std::string_view expected)
{
    const CRefPointer<CAnimatable> object = SerializeObjectReference(archive, version);
    T* typed = dynamic_cast<T*>(object.Get());
    if (object && !typed)
        ThrowUnexpectedClass(*object, expected);
    return typed;
}

CRefPointer<CController> ReadController(CArchive& archive, int version);
/// Gives `owner` a controller that was read for its property `name`. One for an unknown name is dropped, and so is
/// one that gives another type of value than the property's.
void InstallStoredController(CAnimatable& owner, std::string_view name, CController* controller);
} // namespace Engine::Scene
