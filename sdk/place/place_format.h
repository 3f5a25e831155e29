#pragma once

#include "engine/core/archive.h"
#include "engine/core/color.h"

#include <initializer_list>

// What the records of place files and maps have in common.

namespace PlaceSDK
{

/// The file and the document count their versions together. Each name says what that version added.
namespace PlaceVersion
{
constexpr int Emitters = 4113;
/// Three floats for size, position and anchor; spline points in the unit square.
constexpr int Depth = 4114;
constexpr int RotationAxis = 4129;
constexpr int MeshFlags = 4130;
constexpr int Strings = 4133;
constexpr int Scale = 4137;
constexpr int ScaleOrientation = 4142;
constexpr int Thumbnail = 4146;
constexpr int Current = 4150;
} // namespace PlaceVersion

/// A chunk whose identifier a reader insists on: another one throws CPlaceException with the given message.
class RequiredChunk : public Engine::ScopedChunk
{
public:
    RequiredChunk(Engine::CArchive& archive, std::uint32_t id, std::uint32_t version, std::string_view message = {});
};

struct FlagBit
{
    bool& value;
    int bit;
    /// The bit is set while the value is off: a flag that came later and was to be on in the older files.
    bool inverted = false;
};

constexpr bool kInverted = true;

/// One 32-bit word of flags. `otherBits` are written along with them; returns the whole word.
std::uint32_t SerializeFlagWord(Engine::CArchive& archive, std::initializer_list<FlagBit> flags,
                                std::uint32_t otherBits = 0);
/// The same in one byte.
void SerializeFlagByte(Engine::CArchive& archive, std::initializer_list<FlagBit> flags);

enum class BlendMode : std::uint32_t;

/// A word of flags with a blend mode in bits 8 to 11.
void SerializeBlendWord(Engine::CArchive& archive, std::initializer_list<FlagBit> flags, BlendMode& mode);

/// One byte for each channel.
void SerializePackedColor(Engine::CArchive& archive, Engine::CColor& color);
/// Words that are written as zero and ignored.
void SerializeReserved(Engine::CArchive& archive, int words = 1);
/// Written empty; a reader passes over whatever chunk stands there.
void SerializeReservedChunk(Engine::CArchive& archive, std::uint32_t id, std::uint32_t version);
/// Passes over the body of a chunk being read. Throws CPlaceException when the file ends first.
void SkipBody(Engine::CArchive& archive, const Engine::ScopedChunk& chunk);

/// No stored object, layer or modifier is shorter than a chunk header.
constexpr std::size_t kMinRecordBytes = 12;

} // namespace PlaceSDK
