#pragma once

#include "engine/core/archive.h"

// A package is a header, an index of `count` entries, and then the entries' bytes.

namespace Engine
{

struct PakHeader
{
    static constexpr uint32_t kMagic = FourCC("QPAK");
    static constexpr int32_t kStoredSize = 16;

    static constexpr uint32_t kScrambledIndex = 1u << 0;
    static constexpr uint32_t kSubstitutedEntries = 1u << 1;

    uint32_t magic = kMagic;
    uint32_t version = 0;
    uint32_t flags = 0;
    int32_t count = 0;

    void Serialize(CArchive& archive) { archive.Serialize(magic, version, flags, count); }
};

/// What is wrong with a package, in the kinds that a user can tell apart.
enum class PakTrouble
{
    None,
    Missing,
    /// Some other file, or one whose beginning is damaged.
    NotAPackage,
    DamagedIndex,
    /// It opens, but some of its entries run past its end.
    CutShort,
};

struct PakEntry
{
    static constexpr size_t kMaxNameLength = 64;
    static constexpr size_t kStoredSize = 73;

    char name[kMaxNameLength + 1] = {};
    /// From the start of the package.
    uint32_t offset = 0;
    uint32_t size = 0;

    void Serialize(CArchive& archive)
    {
        archive.SerializeBytes(name, sizeof name);
        archive.Serialize(offset, size);
    }
};

/// Scrambles the whole index, or unscrambles it.
void ScramblePakIndex(std::span<uint8_t> index);

/// Turn the bytes of an entry into their stored substitutes, and back.
void SubstitutePakBytes(std::span<uint8_t> bytes);
void RestorePakBytes(std::span<uint8_t> bytes);

} // namespace Engine
