#include "engine/reflection/parameter.h"

#include <algorithm>

namespace Engine::Reflection
{

bool HaveSameSignature(const ParameterList& a, const ParameterList& b)
{
    return std::ranges::equal(a, b, [](const CParameter& first, const CParameter& second) {
        return first.type == second.type && first.flags == second.flags;
    });
}

} // namespace Engine::Reflection
