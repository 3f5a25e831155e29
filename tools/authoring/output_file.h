#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace Authoring
{

/// Writes a whole file, creating missing folders. Throws Engine::CException.
void SaveFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace Authoring
