#pragma once

#include "engine/core/string.h"
#include "engine/reflection/value.h"

#include <functional>
#include <string_view>

// What a class descriptor can do with boxed values of its type. An operand of another type throws "Unable to convert".

namespace Engine::Reflection
{

struct CFormatter
{
    std::function<CString(const CValue&)> format;

    CString Format(const CValue& value) const { return format(value); }
};

struct CParser
{
    std::function<CValue(std::string_view)> parse;

    /// Throws `CTypeFormatException` for a text that is no value of the type.
    CValue Parse(std::string_view text) const { return parse(text); }
};

struct CComparator
{
    using Test = std::function<bool(const CValue&, const CValue&)>;

    Test equal;
    /// Empty for a type without an order.
    Test lessOrEqual;

    bool Equal(const CValue& a, const CValue& b) const { return equal(a, b); }
    /// Throws `CComparisonOperatorNotSupportedException` for a type without an order.
    bool LessOrEqual(const CValue& a, const CValue& b) const;
};

/// An operation that is left empty throws `CCalculationNotPermittedException`.
struct CCalculator
{
    using Operation = std::function<CValue(const CValue&, const CValue&)>;

    Operation add;
    Operation subtract;
    Operation multiply;
    Operation divide;

    CValue Add(const CValue& a, const CValue& b) const;
    CValue Subtract(const CValue& a, const CValue& b) const;
    CValue Multiply(const CValue& a, const CValue& b) const;
    CValue Divide(const CValue& a, const CValue& b) const;
};

} // namespace Engine::Reflection
