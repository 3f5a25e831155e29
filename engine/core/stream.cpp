#include "engine/core/stream.h"

#include <algorithm>

namespace Engine
{

int32_t CStream::Size()
{
    const int32_t position = Tell();
    Seek(0, SeekOrigin::End);
    const int32_t size = Tell();
    Seek(position);
    return size;
}

int32_t CStream::BytesLeft()
{
    const int32_t position = Tell();
    const int32_t size = Size();
    return position < 0 || position > size ? 0 : size - position;
}

std::vector<uint8_t> CStream::ReadToEnd()
{
    std::vector<uint8_t> bytes(BytesLeft());
    bytes.resize(Read(bytes.data(), static_cast<int32_t>(bytes.size())));
    return bytes;
}

int32_t CStream::SeekTarget(int32_t offset, SeekOrigin origin)
{
    if (origin == SeekOrigin::End)
        return Size();
    const int64_t base = origin == SeekOrigin::Current ? Tell() : 0;
    return static_cast<int32_t>(std::clamp<int64_t>(base + offset, INT32_MIN, INT32_MAX));
}

int32_t CFileStream::Read(void* buffer, int32_t count)
{
    return count > 0 ? static_cast<int32_t>(std::fread(buffer, 1, count, m_file)) : 0;
}

int32_t CFileStream::Write(const void* buffer, int32_t count)
{
    return count > 0 ? static_cast<int32_t>(std::fwrite(buffer, 1, count, m_file)) : 0;
}

void CFileStream::Seek(int32_t offset, SeekOrigin origin)
{
    std::fseek(m_file, offset,
               origin == SeekOrigin::Start ? SEEK_SET
               : origin == SeekOrigin::End ? SEEK_END
                                           : SEEK_CUR);
}

int32_t CFileStream::Tell()
{
    return static_cast<int32_t>(std::min<long>(std::ftell(m_file), INT32_MAX));
}

int32_t CMemoryStream::Read(void* buffer, int32_t count)
{
    count = std::min(count, BytesLeft());
    if (count <= 0)
        return 0;
    std::copy_n(Bytes().data() + m_position, count, static_cast<uint8_t*>(buffer));
    m_position += count;
    return count;
}

int32_t CMemoryStream::Write(const void* buffer, int32_t count)
{
    if (!m_growable || count <= 0 || m_position < 0 || count > INT32_MAX - m_position)
        return 0;
    m_owned.resize(std::max(Size(), m_position + count));
    std::copy_n(static_cast<const uint8_t*>(buffer), count, m_owned.data() + m_position);
    m_position += count;
    return count;
}

void CMemoryStream::Seek(int32_t offset, SeekOrigin origin)
{
    m_position = SeekTarget(offset, origin);
}

CBufferedStream::CBufferedStream(CStream& source, int32_t capacity)
    : m_source(source), m_owned(capacity), m_buffer(m_owned), m_position(source.Tell())
{
}

CBufferedStream::CBufferedStream(CStream& source, std::span<uint8_t> buffer)
    : m_source(source), m_buffer(buffer), m_position(source.Tell())
{
}

int32_t CBufferedStream::TakeBuffered(uint8_t* destination, int32_t count)
{
    count = std::min(count, m_filled - m_taken);
    std::copy_n(m_buffer.data() + m_taken, count, destination);
    m_taken += count;
    return count;
}

int32_t CBufferedStream::Read(void* buffer, int32_t count)
{
    if (count <= 0 || m_position < 0)
        return 0;

    auto* destination = static_cast<uint8_t*>(buffer);
    const auto capacity = static_cast<int32_t>(m_buffer.size());
    int32_t delivered = TakeBuffered(destination, count);
    if (const int32_t rest = count - delivered; rest > 0)
    {
        m_filled = m_taken = 0;
        if (rest >= capacity)
        {
            delivered += m_source.Read(destination + delivered, rest);
        }
        else
        {
            m_filled = m_source.Read(m_buffer.data(), capacity);
            delivered += TakeBuffered(destination + delivered, rest);
        }
    }
    m_position += delivered;
    return delivered;
}

void CBufferedStream::Seek(int32_t offset, SeekOrigin origin)
{
    if (origin != SeekOrigin::End)
    {
        offset = SeekTarget(offset, origin);
        origin = SeekOrigin::Start;

        const int64_t inBuffer = int64_t{offset} - (m_position - m_taken);
        if (inBuffer >= 0 && inBuffer < m_filled)
        {
            m_taken = static_cast<int32_t>(inBuffer);
            m_position = offset;
            return;
        }
    }
    m_source.Seek(offset, origin);
    m_position = m_source.Tell();
    m_filled = m_taken = 0;
}

} // namespace Engine
