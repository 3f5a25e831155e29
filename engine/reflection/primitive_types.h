#pragma once

#include <compare>

namespace Engine::Reflection
{

/// A number that is a type of its own although another has the same width. The registry's "long" types have a fixed
/// width, whatever the compiler gives them.
template <class Number>
struct DistinctNumber
{
    Number value{};

    auto operator<=>(const DistinctNumber&) const = default;
};

using LongInt = DistinctNumber<int>;
using UnsignedLongInt = DistinctNumber<unsigned int>;
using LongDouble = DistinctNumber<double>;

/// A step of RegisterReflection.
void RegisterPrimitiveTypes();

} // namespace Engine::Reflection
