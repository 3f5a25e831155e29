// The fuzzer's mutations, with the checksums of PNG chunks and Ogg pages made good again afterwards. Without this,
// almost every mutation of a picture's header or of a sound's setup is refused by its library at the first checksum,
// and the code behind it is never reached.

#include "tests/support/ogg_page.h"

#include <zlib.h>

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

void FixChecksums(std::span<uint8_t> bytes)
{
    for (size_t at = 0; at + 4 <= bytes.size(); ++at)
    {
        const std::span<uint8_t> rest = bytes.subspan(at);
        if (rest.size() >= sizeof kPngSignature && std::memcmp(rest.data(), kPngSignature, sizeof kPngSignature) == 0)
            FixPngChunks(rest);
        else if (std::memcmp(rest.data(), kOggCapture, sizeof kOggCapture) == 0)
            Testing::RestoreOggPageChecksum(rest);
    }
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    FixChecksums({data, size});
    return size;
}
