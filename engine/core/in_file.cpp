#include "engine/core/in_file.h"

#include "engine/core/exception.h"

#include <algorithm>

namespace Engine
{

CInFile::CInFile(CStream& source, int32_t size, int32_t start) : m_source(source), m_start(start), m_size(size)
{
    const int64_t available = int64_t{source.Size()} - start;
    if (start < 0 || available < std::max(size, 0))
        throw CException("CInFile : Requested size is invalid (%d < %d)", available, size);
    if (size < 0)
        m_size = static_cast<int32_t>(available);
    source.Seek(start);
}

int32_t CInFile::Read(void* buffer, int32_t count)
{
    const int32_t read = m_source.Read(buffer, PrepareTransfer(count));
    m_position += read;
    return read;
}

int32_t CInFile::Write(const void* buffer, int32_t count)
{
    const int32_t written = m_source.Write(buffer, PrepareTransfer(count));
    m_position += written;
    return written;
}

void CInFile::Seek(int32_t offset, SeekOrigin origin)
{
    m_position = std::clamp(SeekTarget(offset, origin), 0, m_size);
    m_source.Seek(m_start + m_position);
}

int32_t CInFile::PrepareTransfer(int32_t count)
{
    if (m_source.Tell() != m_start + m_position)
        m_source.Seek(m_start + m_position);
    return std::clamp(count, 0, m_size - m_position);
}

} // namespace Engine
