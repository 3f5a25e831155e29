#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine
{

inline constexpr size_t kHashedBlockSize = 112;

/// A quick hash of a fixed-size record, for tables of drawn quads.
uint32_t HashBlock(std::span<const std::byte, kHashedBlockSize> record);

} // namespace Engine
