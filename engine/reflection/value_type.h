#pragma once

#include "engine/reflection/class_registrar.h"
#include "engine/reflection/services.h"

namespace Engine::Reflection
{

/// Registers a type that is boxed by value. Creating it by name yields `V{}`.
///
///     ValueType<CVector3>("Engine::Geometry::CVector3").Equality().Sums().Formatter(&FormatVector3);
template <class V>
class ValueType : public CClassRegistrar
{
public:
    explicit ValueType(std::string_view name)
        : CClassRegistrar(name, TypeIdOf<V>(), TypeIdOf<V*>(), TypeIdOf<const V*>())
    {
        TypeIdOf<V>().isValueType = true;
        AddCreator({}, {}, 0, [](TypeId&, ArgumentFrame, void*) { return CValue(V{}); });
    }

    /// Values compare for equality only.
    template <class Test = std::equal_to<>>
    ValueType& Equality(Test equal = {})
    {
        Comparator().equal = OnBoxed(equal);
        return *this;
    }

    /// Values compare by `==` and `<=`.
    ValueType& Ordering()
    {
        Comparator().lessOrEqual = OnBoxed(std::less_equal<>());
        return Equality();
    }

    template <class Add = std::plus<>, class Subtract = std::minus<>>
    ValueType& Sums(Add add = {}, Subtract subtract = {})
    {
        Calculator().add = Calculating(add);
        Calculator().subtract = Calculating(subtract);
        return *this;
    }

    template <class Multiply = std::multiplies<>, class Divide = std::divides<>>
    ValueType& Products(Multiply multiply = {}, Divide divide = {})
    {
        Calculator().multiply = Calculating(multiply);
        Calculator().divide = Calculating(divide);
        return *this;
    }

    /// A calculator that refuses every operation.
    ValueType& NoArithmetic()
    {
        Calculator();
        return *this;
    }

    /// `format` takes a `V` and returns its text.
    template <class Format>
    ValueType& Formatter(Format format)
    {
        CClassRegistrar::Formatter().format = [format](const CValue& value) {
            return CString(format(GetValue<V>(value)));
        };
        return *this;
    }

    /// `parse` takes a text and returns a `V`, or throws `CTypeFormatException`.
    template <class Parse>
    ValueType& Parser(Parse parse)
    {
        CClassRegistrar::Parser().parse = [parse](std::string_view text) { return CValue(V(parse(text))); };
        return *this;
    }

private:
    template <class Function>
    static auto OnBoxed(Function function)
    {
        return [function](const CValue& a, const CValue& b) { return function(GetValue<V>(a), GetValue<V>(b)); };
    }

    template <class Function>
    static CCalculator::Operation Calculating(Function function)
    {
        return [onBoxed = OnBoxed(function)](const CValue& a, const CValue& b) { return CValue(V(onBoxed(a, b))); };
    }
};

/// Registers an enumeration: `Enum<Flags>("Engine::Flags").Enumerator("Engine::Close", Flags::Close)`.
template <class E>
class Enum : public ValueType<E>
{
public:
    explicit Enum(std::string_view name) : ValueType<E>(name) { this->Ordering(); }

    /// Only the part behind the last "::" is kept. A value keeps the first name that it is given.
    Enum& Enumerator(std::string_view qualifiedName, E value)
    {
        this->AddEnumerator(qualifiedName, static_cast<int>(value));
        return *this;
    }
};

} // namespace Engine::Reflection
