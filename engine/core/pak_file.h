#pragma once

#include "engine/core/pak_format.h"
#include "platform/file_mapping.h"

#include <unordered_map>

namespace Engine
{

/// A file mapped into memory, with a line in the log when that fails.
class CMemoryFileMapper
{
public:
    bool Map(std::string_view path);

    /// Empty unless `Map` has succeeded.
    std::span<const uint8_t> Bytes() const { return m_mapping.Bytes(); }
    void ReleaseResidentPages() const { m_mapping.ReleaseResidentPages(); }

private:
    Platform::CFileMapping m_mapping;
};

/// One package: its index and, unless its entries are substituted, a mapping of its file.
class CPakFile
{
public:
    /// Reports its progress, and the reason for a failure, in the log.
    bool Open(std::string_view path);
    /// Why `Open` failed, or CutShort for a package that opened all the same.
    PakTrouble GetTrouble() const { return m_trouble; }

    /// The first entry of that name, whatever its case and slashes; null when there is none.
    const PakEntry* FindEntry(std::string_view name) const;

    /// By their names in lower case with forward slashes.
    const std::unordered_map<std::string, PakEntry>& GetEntries() const { return m_entries; }

    const CString& GetPath() const { return m_path; }
    bool IsSubstituted() const { return (m_header.flags & PakHeader::kSubstitutedEntries) != 0; }

    /// The whole file; empty when the entries have to be read from disk.
    std::span<const uint8_t> GetMappedBytes() const { return m_mapper.Bytes(); }
    /// See Platform::CFileMapping::ReleaseResidentPages; the bytes stay valid.
    void ReleaseResidentPages() const { m_mapper.ReleaseResidentPages(); }

private:
    bool ReadHeader(CStream& stream);
    bool ReadIndex(CStream& stream);

    PakHeader m_header;
    std::unordered_map<std::string, PakEntry> m_entries;
    CString m_path;
    CMemoryFileMapper m_mapper;
    PakTrouble m_trouble = PakTrouble::None;
};

} // namespace Engine
