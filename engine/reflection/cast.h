#pragma once

#include "engine/core/type_id.h"

namespace Engine::Reflection
{

/// Throws `CException` "Unable to convert".
[[noreturn]] void ThrowUnableToConvert();

/// True when `target` is `from` or one of its bases, direct or not.
bool IsDerivedFrom(const TypeId& from, const TypeId& target);

/// Moves `pointer` from a `from` object to its `target` part. Bases are searched depth first, the primary one first.
/// Answers false, with the pointer unchanged, when there is no such part.
bool UpcastWalk(const TypeId& from, const TypeId& target, void*& pointer);

/// The way back: moves `pointer` from the `target` part of a `from` object to that object.
bool DowncastWalk(const TypeId& from, const TypeId& target, void*& pointer);

/// An object together with the record of the class that its address is typed as.
struct TypedObject
{
    TypeId* type = nullptr;
    void* object = nullptr;
};

/// The object as the class that it really is; as its nearest registered base when that class is not registered.
/// A null object stays of the declared class.
TypedObject FindDynamicType(void* object, TypeId& declared);

/// Converts an object held as `declared` up, down or across to `target`. Null gives null; an object that is no
/// `target` throws "Unable to convert".
void* CheckedCast(void* object, TypeId& declared, const TypeId& target);

/// The object as a `T`, or null. Needs no registration.
template <class T, class S>
auto* DynamicCast(S* object)
{
    return dynamic_cast<std::conditional_t<std::is_const_v<S>, const T, T>*>(object);
}

/// As DynamicCast, but an object that is no `T` throws "Unable to convert".
template <class T, class S>
auto* CastTo(S* object)
{
    auto* result = DynamicCast<T>(object);
    if (object && !result)
        ThrowUnableToConvert();
    return result;
}

} // namespace Engine::Reflection
