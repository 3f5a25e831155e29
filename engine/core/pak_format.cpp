#include "engine/core/pak_format.h"

#include "engine/core/keystream.h"

namespace Engine
{
namespace
{

constexpr KeystreamSeed kIndexSeed{0x6D, 0xC3, 0x5A};

using ByteTable = std::array<uint8_t, 256>;

// Each step can be undone, so the table is a permutation.
constexpr ByteTable kRestoreTable = [] {
    ByteTable table{};
    for (size_t stored = 0; stored < table.size(); ++stored)
        table[stored] = static_cast<uint8_t>(std::rotl(static_cast<uint8_t>(stored * 167 + 89), 3) * 29 ^ 0xB4);
    return table;
}();

constexpr ByteTable kSubstituteTable = [] {
    ByteTable table{};
    for (size_t stored = 0; stored < table.size(); ++stored)
        table[kRestoreTable[stored]] = static_cast<uint8_t>(stored);
    return table;
}();

void Translate(std::span<uint8_t> bytes, const ByteTable& table)
{
    for (uint8_t& byte : bytes)
        byte = table[byte];
}

} // namespace

void ScramblePakIndex(std::span<uint8_t> index)
{
    ApplyKeystream(index, kIndexSeed);
}

void SubstitutePakBytes(std::span<uint8_t> bytes)
{
    Translate(bytes, kSubstituteTable);
}

void RestorePakBytes(std::span<uint8_t> bytes)
{
    Translate(bytes, kRestoreTable);
}

} // namespace Engine
