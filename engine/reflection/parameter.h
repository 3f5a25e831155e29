#pragma once

#include "engine/core/string.h"
#include "engine/core/type_id.h"

#include <vector>

namespace Engine::Reflection
{

/// A declared parameter of a creator or a method.
struct CParameter
{
    CString name;
    const TypeId* type = nullptr;
    /// Part of the signature; not consulted when arguments are matched.
    int flags = 0;
};

using ParameterList = std::vector<CParameter>;

/// Whether the lists agree in length and in the type and the flags at every position.
bool HaveSameSignature(const ParameterList& a, const ParameterList& b);

} // namespace Engine::Reflection
