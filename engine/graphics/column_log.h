#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Engine::Graphics
{
/// Writes a section of the log that lists the entries in four columns, running down each column in turn.
void LogInColumns(std::string_view section, std::span<const std::string> entries, std::string_view separator);
} // namespace Engine::Graphics
