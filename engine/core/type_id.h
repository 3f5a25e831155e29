#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Engine
{

namespace Reflection
{
class CClassDescriptor;
}

/// The one static record of a type. Two types are the same exactly when their records are the same object.
/// Every type has a record, also an incomplete one; its links are filled when the type is registered.
struct TypeId
{
    /// A base class, with the two conversions between the addresses of the class and of that base.
    struct BaseLink
    {
        TypeId* base = nullptr;
        void* (*upcast)(void* derived) = nullptr;
        /// Null when the object turns out not to be of the derived class.
        void* (*downcast)(void* base) = nullptr;
    };

    /// What a polymorphic object really is, and where it begins.
    struct Identity
    {
        const std::type_info* type = nullptr;
        void* completeObject = nullptr;
    };

    static constexpr std::size_t kMaxBases = 4;

    /// Set on pointer types only.
    TypeId* pointee = nullptr;
    bool pointsToConst = false;
    /// Numbers, texts, vectors and enumerations: pointers to them convert to nothing.
    bool isValueType = false;
    /// The primary base first; unused links have no base.
    std::array<BaseLink, kMaxBases> bases{};
    /// Set on registered polymorphic classes only.
    Identity (*identify)(void* object) = nullptr;
    /// Null until the registry makes it on first use.
    Reflection::CClassDescriptor* descriptor = nullptr;
};

namespace Detail
{
template <class T>
struct TypeRecord
{
    static inline constinit TypeId record{};
};

template <class T>
struct TypeRecord<T*>
{
    static inline constinit TypeId record{&TypeRecord<std::remove_cv_t<T>>::record, std::is_const_v<T>};
};
} // namespace Detail

/// The record of `T`, references and top-level qualifiers aside. `void` is the type of the empty value.
template <class T>
constexpr TypeId& TypeIdOf()
{
    return Detail::TypeRecord<std::remove_cvref_t<T>>::record;
}

} // namespace Engine
