#pragma once

#include <cstdint>
#include <span>

namespace Testing
{

/// Mends the checksum of the Ogg page that the bytes begin with, after its header or body has been changed. Returns
/// false, and writes nothing, when the page's segment table or body runs past the end of the bytes.
bool RestoreOggPageChecksum(std::span<uint8_t> bytes);

} // namespace Testing
