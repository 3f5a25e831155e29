#include "engine/reflection/primitive_types.h"

#include "engine/core/exception.h"
#include "engine/core/number_reader.h"
#include "engine/reflection/value_type.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

namespace Engine::Reflection
{
namespace
{

/// Applies an operator to two numbers of one type. Integers wrap around.
template <class Operator>
struct Wrapping
{
    template <std::integral N>
    N operator()(N a, N b) const
    {
        return static_cast<N>(Operator()(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)));
    }

    template <std::floating_point N>
    N operator()(N a, N b) const
    {
        return Operator()(a, b);
    }

    template <class N>
    DistinctNumber<N> operator()(DistinctNumber<N> a, DistinctNumber<N> b) const
    {
        return {(*this)(a.value, b.value)};
    }
};

struct CheckedDivision
{
    template <std::integral N>
    N operator()(N a, N b) const
    {
        const bool overflows = std::is_signed_v<N> && a == std::numeric_limits<N>::min() && b == static_cast<N>(-1);
        if (b == 0 || overflows)
            throw CCalculationNotPermittedException();
        return static_cast<N>(a / b);
    }

    template <std::floating_point N>
    N operator()(N a, N b) const
    {
        return a / b;
    }

    template <class N>
    DistinctNumber<N> operator()(DistinctNumber<N> a, DistinctNumber<N> b) const
    {
        return {(*this)(a.value, b.value)};
    }
};

template <class N>
ValueType<N> NumberType(std::string_view name)
{
    return ValueType<N>(name)
        .Ordering()
        .Sums(Wrapping<std::plus<>>(), Wrapping<std::minus<>>())
        .Products(Wrapping<std::multiplies<>>(), CheckedDivision());
}

/// One token with nothing but blanks around it.
template <class T>
T ParseWhole(std::string_view text, bool (*readToken)(std::string_view, std::size_t&, T&))
{
    T value{};
    std::size_t position = 0;
    SkipBlanks(text, position);
    const bool found = readToken(text, position, value);
    SkipBlanks(text, position);
    if (!found || position != text.size())
        throw CTypeFormatException();
    return value;
}

bool ParseBoolToken(std::string_view text, std::size_t& position, bool& value)
{
    value = MatchToken(text, position, "true");
    return value || MatchToken(text, position, "false");
}

} // namespace

void RegisterPrimitiveTypes()
{
    NumberType<char>("char");
    NumberType<signed char>("signed char");
    NumberType<unsigned char>("unsigned char");
    NumberType<int>("int")
        .Formatter([](int value) { return FormatString("%d", value); })
        .Parser([](std::string_view text) { return ParseWhole<int>(text, &ParseSignedInt); });
    NumberType<unsigned int>("unsigned int");
    NumberType<LongInt>("long int");
    NumberType<long long>("long long int");
    NumberType<UnsignedLongInt>("unsigned long int");
    NumberType<unsigned long long>("unsigned long long int");
    NumberType<short>("short int");
    NumberType<unsigned short>("unsigned short int");
    ValueType<bool>("bool")
        .Ordering()
        .Sums(std::not_equal_to<>(), std::not_equal_to<>())
        .Products(std::logical_and<>(), std::logical_and<>())
        .Formatter([](bool value) { return value ? "true" : "false"; })
        .Parser([](std::string_view text) { return ParseWhole<bool>(text, &ParseBoolToken); });
    NumberType<float>("float")
        .Formatter([](float value) { return FormatString("%f", value); })
        .Parser([](std::string_view text) { return ParseWhole<float>(text, &ParseFloatToken); });
    NumberType<double>("double").Formatter([](double value) { return FormatString("%f", value); });
    NumberType<LongDouble>("long double");
    ValueType<std::string>("std::string").Ordering().NoArithmetic();
    ValueType<CString>("Engine::CString").Ordering().NoArithmetic().Formatter(std::identity()).Parser(std::identity());
}

} // namespace Engine::Reflection
