#include "platform/file_mapping.h"

#include "platform/files.h"

#include <sys/mman.h>
#include <sys/stat.h>

namespace Platform
{

CFileMapping::Result CFileMapping::Map(std::string_view path)
{
    Unmap();
    const FileHandle file = OpenForReading(path);
    if (!file)
        return Result::CannotOpen;

    struct stat status = {};
    if (fstat(fileno(file.get()), &status) != 0 || status.st_size <= 0)
        return Result::NotMappable;

    const auto size = static_cast<size_t>(status.st_size);
    const void* const view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(file.get()), 0);
    if (view == MAP_FAILED)
        return Result::CannotMap;

    m_bytes = {static_cast<const uint8_t*>(view), size};
    return Result::Mapped;
}

void CFileMapping::ReleaseResidentPages() const
{
    // The mapping is private and read-only, so the pages hold nothing that the file does not.
    if (!m_bytes.empty())
        madvise(const_cast<uint8_t*>(m_bytes.data()), m_bytes.size(), MADV_DONTNEED);
}

void CFileMapping::Unmap()
{
    if (!m_bytes.empty())
        munmap(const_cast<uint8_t*>(m_bytes.data()), m_bytes.size());
    m_bytes = {};
}

} // namespace Platform
