#pragma once

#include "tools/content/element.h"

namespace Engine
{
class CCustomPropertyList;
}

namespace Content
{

/// Stores a value written as text. "true" and "false" are bools, "3" is an int, "3.0" a float and any other text a
/// string, unless it begins with a type: "enum:2", "sample:game|click" (content/README.md lists them).
void SetProperty(Engine::CCustomPropertyList& properties, std::string_view name, std::string_view text,
                 const Element& where);

} // namespace Content
