#include "engine/reflection/cast.h"

#include "engine/core/exception.h"
#include "engine/reflection/polymorphic_types.h"

namespace Engine::Reflection
{

void ThrowUnableToConvert()
{
    throw CException("Unable to convert");
}

bool IsDerivedFrom(const TypeId& from, const TypeId& target)
{
    if (&from == &target)
        return true;
    for (const TypeId::BaseLink& link : from.bases)
    {
        if (link.base && IsDerivedFrom(*link.base, target))
            return true;
    }
    return false;
}

bool UpcastWalk(const TypeId& from, const TypeId& target, void*& pointer)
{
    if (&from == &target)
        return true;
    for (const TypeId::BaseLink& link : from.bases)
    {
        if (link.base && IsDerivedFrom(*link.base, target))
        {
            pointer = link.upcast(pointer);
            return UpcastWalk(*link.base, target, pointer);
        }
    }
    return false;
}

bool DowncastWalk(const TypeId& from, const TypeId& target, void*& pointer)
{
    if (&from == &target)
        return true;
    for (const TypeId::BaseLink& link : from.bases)
    {
        void* basePart = pointer;
        if (!link.base || !DowncastWalk(*link.base, target, basePart))
            continue;
        void* derived = link.downcast(basePart);
        if (derived || !pointer)
        {
            pointer = derived;
            return true;
        }
    }
    return false;
}

TypedObject FindDynamicType(void* object, TypeId& declared)
{
    if (!object || !declared.identify)
        return {&declared, object};

    const CPolymorphicTypes& types = CPolymorphicTypes::Instance();
    const TypeId::Identity identity = declared.identify(object);
    if (TypeId* type = types.Find(*identity.type))
        return {type, identity.completeObject};
    return types.FindNearest({&declared, object});
}

void* CheckedCast(void* object, TypeId& declared, const TypeId& target)
{
    // Nearly every conversion goes up, and that needs no look at the object.
    if (!object || UpcastWalk(declared, target, object))
        return object;

    TypedObject actual = FindDynamicType(object, declared);
    if (!UpcastWalk(*actual.type, target, actual.object))
        ThrowUnableToConvert();
    return actual.object;
}

} // namespace Engine::Reflection
