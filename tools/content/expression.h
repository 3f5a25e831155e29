#pragma once

#include "tools/content/element.h"

#include <map>

namespace Content
{

using Variables = std::map<std::string, std::string, std::less<>>;

/// Arithmetic over numbers and variables: + - * / %, < > == !=, brackets, and the functions sin and cos (of degrees),
/// floor, abs, sqrt, min, max, random(seed) in 0..1, and ramp(t, from, to), which rises smoothly from 0 to 1.
/// Errors are reported against the element.
double Evaluate(std::string_view expression, const Variables& variables, const Element& where);

/// Replaces each "${name}" by the variable's text and each other "${expression}" by its value.
std::string Substitute(std::string_view text, const Variables& variables, const Element& where);

} // namespace Content
