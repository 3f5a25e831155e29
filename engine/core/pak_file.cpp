#include "engine/core/pak_file.h"

#include "engine/core/log.h"
#include "engine/core/resource_path.h"
#include "platform/files.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Only where an entry begins is judged here: one that claims more than the file holds spoils itself alone, and says so
/// when it is opened.
bool IsSound(const PakEntry& entry, int64_t dataStart, int64_t dataEnd)
{
    const bool nameEnds = std::ranges::find(entry.name, '\0') != std::end(entry.name);
    return nameEnds && entry.offset >= dataStart && entry.offset <= dataEnd;
}

} // namespace

bool CMemoryFileMapper::Map(std::string_view path)
{
    using enum Platform::CFileMapping::Result;
    const auto result = m_mapping.Map(path);
    if (result == Mapped)
        return true;

    const char* const step = result == CannotOpen    ? "CreateFile"
                             : result == NotMappable ? "CreateFileMapping"
                                                     : "MapViewOfFile";
    CLog::Instance().WriteLine("CMemoryFileMapper::Map(...) : %s('%s') : FAILED", step, path);
    return false;
}

bool CPakFile::Open(std::string_view path)
{
    CLog& log = CLog::Instance();
    log.Write("Opening '%s' : ", path);
    m_path = Platform::FindFileIgnoringCase(path);
    const Platform::FileHandle file = Platform::OpenForReading(m_path);
    log.AppendLine(file ? "OK" : "Can't open file");
    if (!file)
    {
        m_trouble = PakTrouble::Missing;
        return false;
    }

    CFileStream stream(file.get());
    if (!ReadHeader(stream))
    {
        m_trouble = PakTrouble::NotAPackage;
        return false;
    }
    if (!ReadIndex(stream))
    {
        log.WriteLine("Corrupted file index!");
        if (m_trouble != PakTrouble::CutShort)
            m_trouble = PakTrouble::DamagedIndex;
        return false;
    }

    if (!IsSubstituted())
        m_mapper.Map(m_path);
    return true;
}

const PakEntry* CPakFile::FindEntry(std::string_view name) const
{
    const auto found = m_entries.find(NormalizeResourcePath(name));
    return found == m_entries.end() ? nullptr : &found->second;
}

bool CPakFile::ReadHeader(CStream& stream)
{
    CLog& log = CLog::Instance();
    log.Write("Reading header : ");
    const bool complete = stream.BytesLeft() >= PakHeader::kStoredSize;
    if (complete)
        CArchive(stream, CArchive::Mode::Read).Serialize(m_header);

    if (!complete || m_header.magic != PakHeader::kMagic)
    {
        log.AppendLine("Wrong pak file ID");
        return false;
    }
    if (m_header.count < 0)
    {
        log.AppendLine("Invalid number of files");
        return false;
    }
    log.AppendLine("Found %d file(s), Version 0x%08x", m_header.count, m_header.version);
    return true;
}

bool CPakFile::ReadIndex(CStream& stream)
{
    const int64_t indexSize = int64_t{m_header.count} * int64_t{PakEntry::kStoredSize};
    // An index longer than the file, too, is most likely one whose tail was lost.
    m_trouble = PakTrouble::CutShort;
    if (indexSize > stream.BytesLeft())
        return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(indexSize));
    if (stream.Read(bytes.data(), static_cast<int32_t>(indexSize)) != indexSize)
        return false;
    m_trouble = PakTrouble::None;
    if (m_header.flags & PakHeader::kScrambledIndex)
        ScramblePakIndex(bytes);

    const int32_t dataStart = stream.Tell();
    const int32_t dataEnd = stream.Size();
    CMemoryStream index(std::move(bytes));
    CArchive archive(index, CArchive::Mode::Read);
    for (int32_t i = 0; i < m_header.count; ++i)
    {
        const auto entry = archive.Read<PakEntry>();
        if (!IsSound(entry, dataStart, dataEnd))
        {
            // An entry that starts past the end of a whole index: the file lost its tail.
            m_trouble = int64_t{entry.offset} > dataEnd ? PakTrouble::CutShort : PakTrouble::DamagedIndex;
            return false;
        }
        if (int64_t{entry.offset} + entry.size > dataEnd)
            m_trouble = PakTrouble::CutShort;
        m_entries.try_emplace(NormalizeResourcePath(entry.name), entry);
    }
    return true;
}

} // namespace Engine
