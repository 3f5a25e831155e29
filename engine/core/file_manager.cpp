#include "engine/core/file_manager.h"

#include "engine/core/log.h"
#include "engine/core/pak_file.h"
#include "engine/core/path.h"

#include <algorithm>

namespace Engine
{

bool CFile::Open(std::string_view name)
{
    // The name may be this file's own, which opening anew would release.
    const CString wanted = name;
    if (!CFileManager::Instance().OpenFile(wanted, *this))
    {
        CLog::Instance().WriteLine("CFile::Open(...) : Unable to open file '%s'", wanted);
        return false;
    }
    m_name = wanted;
    return true;
}

void CFile::OpenOrThrow(std::string_view name)
{
    if (!Open(name))
        throw CException("CFileManager::CFile::Open(...) : FAILED : Can't open file '%s'", name);
}

void CFile::Close()
{
    m_name.Empty();
    m_active = nullptr;
    m_memory.reset();
    m_range.reset();
    m_disk.reset();
    m_handle.reset();
    m_package.reset();
}

int32_t CFile::Read(void* buffer, int32_t count)
{
    const int32_t read = m_active ? m_active->Read(buffer, count) : 0;
    if (m_package && m_package->IsSubstituted())
        RestorePakBytes({static_cast<uint8_t*>(buffer), static_cast<size_t>(read)});
    return read;
}

void CFile::Seek(int32_t offset, SeekOrigin origin)
{
    if (m_active)
        m_active->Seek(offset, origin);
}

bool CFile::OpenOnDisk(std::string_view path)
{
    m_handle = Platform::OpenForReading(Platform::FindFileIgnoringCase(path));
    if (m_handle)
        m_active = &m_disk.emplace(m_handle.get());
    return IsOpen();
}

bool CFile::OpenEntry(const std::shared_ptr<const CPakFile>& package, const PakEntry& entry)
{
    const std::span<const uint8_t> mapped = package->GetMappedBytes();
    if (!mapped.empty() && size_t{entry.offset} + entry.size <= mapped.size())
        m_active = &m_memory.emplace(mapped.subspan(entry.offset, entry.size));
    else if (OpenOnDisk(package->GetPath()))
        OpenRange(entry);
    else
        return false;

    m_package = package;
    return true;
}

void CFile::OpenRange(const PakEntry& entry)
{
    // A size beyond 31 bits would read as "to the end"; as the largest one it is refused like any other that the
    // package cannot hold.
    const auto size = static_cast<int32_t>(std::min<uint32_t>(entry.size, INT32_MAX));
    try
    {
        m_active = &m_range.emplace(*m_disk, size, static_cast<int32_t>(entry.offset));
    }
    catch (const CException&)
    {
        Close();
        throw;
    }
}

CFileManager& CFileManager::Instance()
{
    static CFileManager instance;
    return instance;
}

bool CFileManager::AddPakFile(std::string_view path, int index)
{
    const ScopedLogSection section(FormatString("Adding PAK File '%s'", path));
    auto package = std::make_shared<CPakFile>();
    const bool opened = package->Open(path);
    if (package->GetTrouble() != PakTrouble::None)
        m_troubled.push_back({CString(path), package->GetTrouble()});
    if (!opened)
        return false;

    const bool last = index < 0 || index > std::ssize(m_packages);
    m_packages.insert(last ? m_packages.end() : m_packages.begin() + index, std::move(package));
    return true;
}

void CFileManager::ResetFolders()
{
    m_folders = {"data"};
}

void CFileManager::AddFolder(std::string_view folder)
{
    m_folders.emplace(m_folders.begin(), folder);
}

bool CFileManager::OpenFile(std::string_view name, CFile& file) const
{
    file.Close();
    for (const auto& package : m_packages)
        if (const PakEntry* entry = package->FindEntry(name))
            return file.OpenEntry(package, *entry);
    return m_allowLooseFiles && OpenLooseFile(ToForwardSlashes(name), file);
}

bool CFileManager::Exists(std::string_view name) const
{
    CFile file;
    return OpenFile(name, file);
}

void CFileManager::ReleaseResidentPages() const
{
    for (const std::shared_ptr<const CPakFile>& package : m_packages)
        package->ReleaseResidentPages();
}

bool CFileManager::OpenLooseFile(std::string_view name, CFile& file) const
{
    if (m_folders.empty())
        return file.OpenOnDisk(name);
    return StaysInsideFolder(name) && std::ranges::any_of(m_folders, [&](const CString& folder) {
               return file.OpenOnDisk(CombinePath(name, folder));
           });
}

} // namespace Engine
