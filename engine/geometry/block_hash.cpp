#include "engine/geometry/block_hash.h"

#include <bit>
#include <cstring>

namespace Engine
{

static_assert(std::endian::native == std::endian::little);

uint32_t HashBlock(std::span<const std::byte, kHashedBlockSize> record)
{
    uint32_t hash = 0;
    uint32_t words[4];
    for (size_t offset = 0; offset < record.size(); offset += sizeof words)
    {
        std::memcpy(words, &record[offset], sizeof words);
        hash = std::rotr(hash + words[0], 21) ^ words[3] ^ std::rotr(words[1], 14) ^ std::rotr(words[2], 7);
    }
    return hash;
}

} // namespace Engine
