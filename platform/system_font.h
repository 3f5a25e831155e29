#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Platform
{

/// The file of an installed font.
struct SystemFont
{
    std::vector<std::uint8_t> data;
    /// Which face of the file is meant; 0 unless the file is a collection.
    int faceIndex = 0;
};

/// Reads the installed outline font that best stands in for the named face; none when the system has no such font.
std::optional<SystemFont> ReadSystemFont(std::string_view faceName, int pixelHeight);

} // namespace Platform
