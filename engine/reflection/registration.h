#pragma once

#include "engine/reflection/class_registrar.h"
#include "engine/reflection/registry.h"

#include <functional>

namespace Engine::Reflection
{

namespace Detail
{
template <class T>
TypeId::Identity Identify(void* object)
{
    T* typed = static_cast<T*>(object);
    return {&typeid(*typed), dynamic_cast<void*>(typed)};
}

template <class T, class Getter>
class CGetter final : public CMethod
{
public:
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

    explicit CGetter(Getter getter) : CMethod(TypeIdOf<Value>(), kIsConst), m_getter(getter) {}

private:
    static constexpr bool kIsConst = std::is_invocable_v<Getter, const T&>;

    CValue Call(const CValue& object, ArgumentFrame) const override
    {
        return CValue(std::invoke(m_getter, *static_cast<T*>(GetTarget(object))));
    }

    Getter m_getter;
};

template <class T, class Value, class Setter>
class CSetter final : public CMethod
{
public:
    explicit CSetter(Setter setter) : CMethod(TypeIdOf<void>(), false), m_setter(setter) {}

private:
    CValue Call(const CValue& object, ArgumentFrame arguments) const override
    {
        decltype(auto) value = GetValueConverted<Value>(arguments[0]);
        std::invoke(m_setter, *static_cast<T*>(GetTarget(object)), value);
        return {};
    }

    Setter m_setter;
};

template <class>
struct NameOf
{
    using Type = ParameterName;
};
} // namespace Detail

/// Registers a class. The class itself needs nothing in its body, and classes may be registered in any order.
///
///     void RegisterAnimatedObjects()
///     {
///         RegisterOnce([] {
///             RegisterScene();
///             Class<CAniSpriteObject>("CAniSpriteObject")
///                 .Base<CAniPlaceBaseObject>()
///                 .Constructor<CPlaceAnimLink*>("pTarget")
///                 .Property("Frame", &CAniSpriteObject::GetFrame, &CAniSpriteObject::SetFrame);
///         });
///     }
///
/// Without a name the class cannot be found by data, but boxed pointers convert through it.
template <class T>
class Class : public CClassRegistrar
{
public:
    explicit Class(std::string_view name = {})
        : CClassRegistrar(name, TypeIdOf<T>(), TypeIdOf<T*>(), TypeIdOf<const T*>())
    {
        if constexpr (std::is_polymorphic_v<T>)
            SetPolymorphic(typeid(T), &Detail::Identify<T>);
    }

    /// Refuses creation by name.
    Class& Abstract()
    {
        SetAbstract();
        return *this;
    }

    /// Lists a base, whose properties and attributes the class then has. `B` may be an indirect base, or a mere mark
    /// that the C++ class does not derive from.
    template <class B>
    Class& Base()
    {
        ListBase(TypeIdOf<B>());
        if constexpr (std::is_base_of_v<B, T>)
            UnlistedBase<B>();
        return *this;
    }

    /// A base that boxed pointers convert to, but that the descriptor does not list.
    template <class B>
    Class& UnlistedBase()
    {
        const TypeId::BaseLink link{&TypeIdOf<B>(), &Upcast<B>, &Downcast<B>};
        if constexpr (std::is_polymorphic_v<B>)
            LinkBase(link, &Detail::Identify<B>);
        else
            LinkBase(link, nullptr);
        return *this;
    }

    template <class A, class... Values>
    Class& Attribute(Values&&... values)
    {
        AddAttribute(std::unique_ptr<CAttribute>(new A(std::forward<Values>(values)...)));
        return *this;
    }

    /// A creator that passes its arguments to the constructor. Pointer parameters may point to incomplete classes.
    template <class... Parameters>
    Class& Constructor(typename Detail::NameOf<Parameters>::Type... names)
    {
        AddCreator({names...}, {&TypeIdOf<Parameters>()...}, sizeof(T), &Construct<Parameters...>);
        return *this;
    }

    /// A creator that demands its arguments and then uses the default constructor.
    template <class... Parameters>
    Class& ConstructorIgnoring(typename Detail::NameOf<Parameters>::Type... names)
    {
        AddCreator({names...}, {&TypeIdOf<Parameters>()...}, sizeof(T), &ConstructIgnoring<Parameters...>);
        return *this;
    }

    /// A property of the getter's result type, with the methods "Get<name>" and "Set<name>". The accessors are member
    /// functions, or lambdas that take the object first. `.Property<CTagA, CTagB>(...)` adds attributes to it.
    template <class... Attributes, class Getter, class Setter>
    Class& Property(std::string_view name, Getter getter, Setter setter)
    {
        using BoundGetter = Detail::CGetter<T, Getter>;
        using BoundSetter = Detail::CSetter<T, typename BoundGetter::Value, Setter>;
        [[maybe_unused]] CProperty& property = AddProperty(name, std::unique_ptr<CMethod>(new BoundGetter(getter)),
                                                           std::unique_ptr<CMethod>(new BoundSetter(setter)));
        (property.AddAttribute(std::unique_ptr<CAttribute>(new Attributes)), ...);
        return *this;
    }

private:
    template <class B>
    static void* Upcast(void* object)
    {
        return static_cast<B*>(static_cast<T*>(object));
    }

    template <class B>
    static void* Downcast(void* object)
    {
        if constexpr (std::is_polymorphic_v<B>)
            return dynamic_cast<T*>(static_cast<B*>(object));
        else
            return static_cast<T*>(static_cast<B*>(object));
    }

    template <class... Parameters>
    static CValue Construct(TypeId&, ArgumentFrame arguments, void* memory)
    {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>)
        {
            if (memory)
                return CValue(::new (memory) T(GetValueConverted<Parameters>(arguments[Index])...));
            return CValue(new T(GetValueConverted<Parameters>(arguments[Index])...));
        }
        (std::index_sequence_for<Parameters...>());
    }

    template <class... Parameters>
    static CValue ConstructIgnoring(TypeId& type, ArgumentFrame arguments, void* memory)
    {
        std::size_t index = 0;
        (static_cast<void>(GetValueConverted<Parameters>(arguments[index++])), ...);
        return Construct<>(type, arguments, memory);
    }
};

/// Runs a lambda the first time that its line is reached, which makes a library's `Register...()` safe to repeat.
template <class Registration>
void RegisterOnce(Registration registration)
{
    [[maybe_unused]] static const bool done = (registration(), true);
}

} // namespace Engine::Reflection
