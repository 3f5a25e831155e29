#pragma once

#include "engine/reflection/cast.h"

#include <cstring>
#include <new>
#include <span>
#include <utility>

namespace Engine::Reflection
{

/// A boxed value: nothing, or a copy of one value of any copyable type. Small values live inside the box.
///
/// Values never convert between types (an int is not read as a float); only pointers convert, along the registered
/// bases. A boxed pointer does not own its object. Box text as `CString`, not as a literal or a view.
class CValue
{
public:
    CValue() = default;

    template <class T>
    requires(!std::is_same_v<T, CValue> && !std::is_same_v<T, const char*> &&
             !std::is_null_pointer_v<T>) explicit CValue(T value)
        : m_type(&TypeIdOf<T>())
    {
        if constexpr (std::is_pointer_v<T>)
            StorePointer(const_cast<void*>(static_cast<const void*>(value)));
        else if constexpr (kFitsInline<T>)
            ::new (m_storage) T(std::move(value));
        else
            StorePointer(new T(std::move(value)));

        if constexpr (!kFitsInline<T> || !std::is_trivially_copyable_v<T>)
            m_lifetime = &kLifetime<T>;
    }

    /// Boxes `object` as a value of the pointer type that `pointerType` describes.
    static CValue FromPointer(TypeId& pointerType, void* object);

    CValue(const CValue& other);
    CValue(CValue&& other) noexcept;
    CValue& operator=(const CValue& other);
    CValue& operator=(CValue&& other) noexcept;

    ~CValue()
    {
        if (m_lifetime)
            m_lifetime->destroy(m_storage);
    }

    bool IsEmpty() const { return m_type == &TypeIdOf<void>(); }
    TypeId& GetType() const { return *m_type; }
    template <class T>
    bool Is() const
    {
        return m_type == &TypeIdOf<T>();
    }

    /// The held value when it is exactly a `T`, else null.
    template <class T>
    requires(!std::is_pointer_v<T>) const T* TryGet() const
    {
        if (!Is<T>())
            return nullptr;
        return kFitsInline<T> ? std::launder(reinterpret_cast<const T*>(m_storage))
                              : static_cast<const T*>(LoadPointer());
    }

    template <class T>
    T* TryGet()
    {
        return const_cast<T*>(std::as_const(*this).template TryGet<T>());
    }

    /// The class of the held value; for a pointer, the pointer type.
    CClassDescriptor& GetClass() const;
    /// The class that the object behind a pointer really is; the empty type for a value that is no pointer.
    CClassDescriptor& GetObjectClass() const;
    /// The held pointer as it is; null for a value that is no pointer.
    void* GetPointer() const { return m_type->pointee ? LoadPointer() : nullptr; }
    /// The held pointer converted to the class `target`, see CheckedCast; null for a value that is no pointer.
    void* ConvertTo(const TypeId& target) const;

private:
    static constexpr std::size_t kInlineSize = 32;

    template <class T>
    static constexpr bool kFitsInline = sizeof(T) <= kInlineSize &&
                                        alignof(T) <= alignof(void*) && std::is_nothrow_move_constructible_v<T>;

    /// How to treat storage that cannot simply be copied as bytes.
    struct Lifetime
    {
        void (*copy)(void* to, const void* from);
        /// Leaves nothing to destroy in `from`.
        void (*relocate)(void* to, void* from);
        void (*destroy)(void* storage);
    };

    template <class T>
    static void Copy(void* to, const void* from)
    {
        if constexpr (kFitsInline<T>)
            ::new (to) T(*static_cast<const T*>(from));
        else
            ::new (to) void*(new T(*static_cast<const T*>(*static_cast<void* const*>(from))));
    }

    template <class T>
    static void Relocate(void* to, void* from)
    {
        if constexpr (kFitsInline<T>)
        {
            ::new (to) T(std::move(*static_cast<T*>(from)));
            static_cast<T*>(from)->~T();
        }
        else
            std::memcpy(to, from, sizeof(void*));
    }

    template <class T>
    static void Destroy(void* storage)
    {
        if constexpr (kFitsInline<T>)
            static_cast<T*>(storage)->~T();
        else
            delete static_cast<T*>(*static_cast<void**>(storage));
    }

    template <class T>
    static constexpr Lifetime kLifetime{&Copy<T>, &Relocate<T>, &Destroy<T>};

    void StorePointer(void* pointer) { std::memcpy(m_storage, &pointer, sizeof pointer); }

    void* LoadPointer() const
    {
        void* pointer = nullptr;
        std::memcpy(&pointer, m_storage, sizeof pointer);
        return pointer;
    }

    void TakeFrom(CValue& other) noexcept;

    TypeId* m_type = &TypeIdOf<void>();
    const Lifetime* m_lifetime = nullptr;
    alignas(void*) unsigned char m_storage[kInlineSize]{};
};

/// The arguments of a creator or a method.
using ArgumentFrame = std::span<const CValue>;

/// The held value, which must be exactly a `T`; throws "Unable to convert" otherwise.
template <class T>
requires(!std::is_pointer_v<T>) const T& GetValue(const CValue& value)
{
    const T* held = value.TryGet<T>();
    if (!held)
        ThrowUnableToConvert();
    return *held;
}

/// The held pointer as a `T`. A pointer to an object of another class throws "Unable to convert"; a value that is no
/// pointer reads as null. A pointer to an enumeration has no classes to convert along: anything but exactly a `T`
/// throws.
template <class T>
requires std::is_pointer_v<T> T GetValue(const CValue& value)
{
    if constexpr (std::is_enum_v<std::remove_cv_t<std::remove_pointer_t<T>>>)
    {
        if (!value.Is<T>())
            ThrowUnableToConvert();
        return static_cast<T>(value.GetPointer());
    }
    else
        return static_cast<T>(value.Is<T>() ? value.GetPointer() : value.ConvertTo(*TypeIdOf<T>().pointee));
}

/// As GetValue, but a value that is no pointer is refused where a pointer is wanted. Arguments are read this way.
template <class T>
decltype(auto) GetValueConverted(const CValue& value)
{
    if (std::is_pointer_v<T> && !value.GetType().pointee)
        ThrowUnableToConvert();
    return GetValue<T>(value);
}

/// The class of the held value; the class of `void` for an empty one.
inline CClassDescriptor& GetClassOf(const CValue& value)
{
    return value.GetClass();
}

/// Whether two values are equal, by the comparator of either one's class. Two empty values are equal, one empty
/// value is unequal to anything. Throws `CComparisonNotPermittedException` when neither class has a comparator.
bool Compare(const CValue& a, const CValue& b);

/// a - b by the calculator of either one's class; throws `CCalculationNotPermittedException` when there is none.
CValue Subtract(const CValue& a, const CValue& b);

} // namespace Engine::Reflection
