#include "tests/support/ogg_page.h"

#include <array>
#include <cstring>

namespace Testing
{
namespace
{

constexpr uint32_t kPolynomial = 0x04C11DB7;
constexpr size_t kHeaderSize = 27;
constexpr size_t kChecksumAt = 22;
constexpr size_t kChecksumSize = 4;
constexpr size_t kSegmentCountAt = 26;

// Ogg's own CRC: not reflected, starting from 0, over the page with its checksum field zeroed.
uint32_t PageChecksum(std::span<const uint8_t> page)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 0x80000000u ? value << 1 ^ kPolynomial : value << 1;
            entries[i] = value;
        }
        return entries;
    }();
    uint32_t checksum = 0;
    for (const uint8_t byte : page)
        checksum = checksum << 8 ^ table[(checksum >> 24 ^ byte) & 0xFF];
    return checksum;
}

} // namespace

bool RestoreOggPageChecksum(std::span<uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize)
        return false;
    const size_t segments = bytes[kSegmentCountAt];
    if (kHeaderSize + segments > bytes.size())
        return false;
    size_t length = kHeaderSize + segments;
    for (size_t i = 0; i < segments; ++i)
        length += bytes[kHeaderSize + i];
    if (length > bytes.size())
        return false;

    std::memset(&bytes[kChecksumAt], 0, kChecksumSize);
    const uint32_t checksum = PageChecksum(bytes.first(length));
    for (size_t i = 0; i < kChecksumSize; ++i)
        bytes[kChecksumAt + i] = static_cast<uint8_t>(checksum >> (8 * i));
    return true;
}

} // namespace Testing
