// The fuzzer's mutations, with the checksums of PNG chunks and Ogg pages made good again afterwards. Without this,
// almost every mutation of a picture's header or of a sound's setup is refused by its library at the first checksum,
// and the code behind it is never reached.

#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace
{

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kOggCapture[] = {'O', 'g', 'g', 'S'};
// A chunk's length and type before its data, and its checksum after; the checksum covers the type and the data.
constexpr size_t kPngLengthSize = 4;
constexpr size_t kPngTypeSize = 4;
constexpr size_t kPngChecksumSize = 4;
constexpr size_t kPngChunkFrame = kPngLengthSize + kPngTypeSize + kPngChecksumSize;
constexpr uint32_t kOggPolynomial = 0x04C11DB7;
constexpr size_t kOggChecksumSize = 4;
constexpr size_t kOggHeaderSize = 27;
constexpr size_t kOggChecksumAt = 22;
constexpr size_t kOggSegmentCountAt = 26;

uint32_t ReadBigEndian(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

void WriteBigEndian(uint8_t* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// Every chunk of a PNG stream that starts there, as far as the chunks fit.
void FixPngChunks(std::span<uint8_t> bytes)
{
    for (size_t at = sizeof kPngSignature; at + kPngChunkFrame <= bytes.size();)
    {
        const uint32_t length = ReadBigEndian(&bytes[at]);
        if (length > bytes.size() - at - kPngChunkFrame)
            return;
        const uLong checksum = crc32(0, &bytes[at + kPngLengthSize], static_cast<uInt>(kPngTypeSize + length));
        WriteBigEndian(&bytes[at + kPngLengthSize + kPngTypeSize + length], static_cast<uint32_t>(checksum));
        at += kPngChunkFrame + length;
    }
}

// Ogg's own CRC: not reflected, starting from 0.
uint32_t OggChecksum(std::span<const uint8_t> page)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 0x80000000u ? value << 1 ^ kOggPolynomial : value << 1;
            entries[i] = value;
        }
        return entries;
    }();
    uint32_t checksum = 0;
    for (const uint8_t byte : page)
        checksum = checksum << 8 ^ table[(checksum >> 24 ^ byte) & 0xFF];
    return checksum;
}

void FixOggPage(std::span<uint8_t> bytes)
{
    if (bytes.size() < kOggHeaderSize)
        return;
    const size_t segments = bytes[kOggSegmentCountAt];
    if (kOggHeaderSize + segments > bytes.size())
        return;
    size_t length = kOggHeaderSize + segments;
    for (size_t i = 0; i < segments; ++i)
        length += bytes[kOggHeaderSize + i];
    if (length > bytes.size())
        return;
    std::memset(&bytes[kOggChecksumAt], 0, kOggChecksumSize);
    const uint32_t checksum = OggChecksum(bytes.first(length));
    for (size_t i = 0; i < kOggChecksumSize; ++i)
        bytes[kOggChecksumAt + i] = static_cast<uint8_t>(checksum >> (8 * i));
}

void FixChecksums(std::span<uint8_t> bytes)
{
    for (size_t at = 0; at + 4 <= bytes.size(); ++at)
    {
        const std::span<uint8_t> rest = bytes.subspan(at);
        if (rest.size() >= sizeof kPngSignature && std::memcmp(rest.data(), kPngSignature, sizeof kPngSignature) == 0)
            FixPngChunks(rest);
        else if (std::memcmp(rest.data(), kOggCapture, sizeof kOggCapture) == 0)
            FixOggPage(rest);
    }
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    FixChecksums({data, size});
    return size;
}
