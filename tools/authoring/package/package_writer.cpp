#include "tools/authoring/package/package_writer.h"

#include "engine/core/pak_format.h"
#include "engine/core/resource_path.h"
#include "platform/files.h"

#include <filesystem>

namespace Authoring
{
namespace
{

using Engine::CArchive;
using Engine::CException;
using Engine::PakEntry;
using Engine::PakHeader;

constexpr uint32_t kPackageVersion = 0x10000;

std::vector<uint8_t> ReadWholeFile(const std::string& path)
{
    const Platform::FileHandle file = Platform::OpenForReading(path);
    if (!file)
        throw CException("CPackageWriter::AddFolder(...) : FAILED : Can't open file '%s'", path);

    Engine::CFileStream stream(file.get());
    std::vector<uint8_t> bytes = stream.ReadToEnd();
    if (std::ssize(bytes) != stream.Size())
        throw CException("CPackageWriter::AddFolder(...) : FAILED : Can't read file '%s'", path);
    return bytes;
}

} // namespace

void CPackageWriter::Add(std::string_view name, std::span<const uint8_t> bytes)
{
    if (name.empty() || name.size() > PakEntry::kMaxNameLength)
        throw CException("CPackageWriter::Add(...) : FAILED : Name '%s' must have 1 to %d characters", name,
                         PakEntry::kMaxNameLength);
    if (!m_files.try_emplace(Engine::NormalizeResourcePath(name), File{std::string(name), {bytes.begin(), bytes.end()}})
             .second)
        throw CException("CPackageWriter::Add(...) : FAILED : Name '%s' is duplicated", name);
}

void CPackageWriter::Add(std::string_view name, std::string_view text)
{
    Add(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void CPackageWriter::AddFolder(std::string_view folder)
{
    try
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                Add(entry.path().lexically_relative(folder).generic_string(), ReadWholeFile(entry.path().string()));
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        throw CException("CPackageWriter::AddFolder(...) : FAILED : %s", error.what());
    }
}

std::vector<uint8_t> CPackageWriter::ToBytes() const
{
    PakHeader header{.version = kPackageVersion, .count = static_cast<int32_t>(m_files.size())};
    if (m_options.scrambleIndex)
        header.flags |= PakHeader::kScrambledIndex;
    if (m_options.substituteEntries)
        header.flags |= PakHeader::kSubstitutedEntries;

    Engine::CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    archive.Serialize(header);
    const std::vector<uint8_t> index = BuildIndex();
    archive.WriteBytes(index.data(), index.size());

    std::vector<uint8_t> package = stream.CopyBytes();
    const size_t dataStart = package.size();
    for (const auto& [key, file] : m_files)
        package.insert(package.end(), file.bytes.begin(), file.bytes.end());
    if (m_options.substituteEntries)
        Engine::SubstitutePakBytes(std::span(package).subspan(dataStart));
    return package;
}

void CPackageWriter::Save(std::string_view path) const
{
    if (Platform::ReplaceFile(path, ToBytes()) != Platform::ReplaceResult::Done)
        throw CException("CPackageWriter::Save(...) : FAILED : Can't write file '%s'", path);
}

std::vector<uint8_t> CPackageWriter::BuildIndex() const
{
    Engine::CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    size_t offset = PakHeader::kStoredSize + m_files.size() * PakEntry::kStoredSize;
    for (const auto& [key, file] : m_files)
    {
        PakEntry entry{.offset = static_cast<uint32_t>(offset), .size = static_cast<uint32_t>(file.bytes.size())};
        file.name.copy(entry.name, PakEntry::kMaxNameLength);
        archive.Serialize(entry);
        offset += file.bytes.size();
    }
    if (offset > INT32_MAX)
        throw CException("CPackageWriter::ToBytes() : FAILED : A package cannot hold %d bytes", offset);

    std::vector<uint8_t> index = stream.CopyBytes();
    if (m_options.scrambleIndex)
        Engine::ScramblePakIndex(index);
    return index;
}

} // namespace Authoring
