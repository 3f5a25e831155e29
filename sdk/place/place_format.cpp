#include "sdk/place/place_format.h"

using namespace Engine;

namespace PlaceSDK
{

RequiredChunk::RequiredChunk(CArchive& archive, uint32_t id, uint32_t version, std::string_view message)
    : ScopedChunk(archive, id, version)
{
    if (!HasExpectedId())
        throw CPlaceException(message);
}

namespace
{

template <class Stored>
uint32_t SerializeFlags(CArchive& archive, std::initializer_list<FlagBit> flags, uint32_t word)
{
    for (const FlagBit& flag : flags)
        word |= uint32_t{flag.value != flag.inverted} << flag.bit;
    archive.SerializeAs<Stored>(word);
    for (const FlagBit& flag : flags)
        flag.value = ((word >> flag.bit & 1) != 0) != flag.inverted;
    return word;
}

} // namespace

uint32_t SerializeFlagWord(CArchive& archive, std::initializer_list<FlagBit> flags, uint32_t otherBits)
{
    return SerializeFlags<uint32_t>(archive, flags, otherBits);
}

void SerializeFlagByte(CArchive& archive, std::initializer_list<FlagBit> flags)
{
    SerializeFlags<uint8_t>(archive, flags, 0);
}

void SerializeBlendWord(CArchive& archive, std::initializer_list<FlagBit> flags, BlendMode& mode)
{
    constexpr int kShift = 8;
    constexpr uint32_t kMask = 0xF;
    const uint32_t word = SerializeFlagWord(archive, flags, (static_cast<uint32_t>(mode) & kMask) << kShift);
    mode = static_cast<BlendMode>(word >> kShift & kMask);
}

void SerializePackedColor(CArchive& archive, CColor& color)
{
    if (archive.IsWriting())
        archive.Write(color.ToRGBA());
    else
        color = CColor::FromRGBA(archive.Read<uint32_t>());
}

void SerializeReserved(CArchive& archive, int words)
{
    for (int index = 0; index < words; ++index)
    {
        uint32_t reserved = 0;
        archive.Serialize(reserved);
    }
}

void SerializeReservedChunk(CArchive& archive, uint32_t id, uint32_t version)
{
    const ScopedChunk chunk(archive, id, version);
    SkipBody(archive, chunk);
}

void SkipBody(CArchive& archive, const ScopedChunk& chunk)
{
    if (archive.IsWriting())
        return;
    archive.CheckCount<CPlaceException>(chunk.Header().size, 1);
    archive.SkipChunk(chunk.Header());
}

} // namespace PlaceSDK
