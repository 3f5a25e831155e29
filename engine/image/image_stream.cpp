#include "engine/image/image_stream.h"

#include "engine/core/stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace BitmapIO
{
namespace
{

int32_t ToStreamRange(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

int64_t SeekTarget(IImageStream& stream, int64_t offset, Origin origin)
{
    if (origin == Origin::End)
        return stream.Size();
    return std::max<int64_t>(origin == Origin::Current ? stream.Tell() + offset : offset, 0);
}

} // namespace

int64_t IImageStream::Remaining()
{
    return std::max<int64_t>(Size() - Tell(), 0);
}

bool IImageStream::Skip(int64_t count)
{
    if (count > Remaining())
        return false;
    Seek(count, Origin::Current);
    return true;
}

CImageStreamAdapter::CImageStreamAdapter(Engine::CStream& stream) : m_stream(stream) {}

CImageStreamAdapter::CImageStreamAdapter(Engine::CStream& stream, int64_t offset, int64_t size)
    : m_stream(stream), m_offset(offset), m_limit(size)
{
    Seek(0);
}

int64_t CImageStreamAdapter::Read(void* buffer, int64_t count)
{
    return m_stream.Read(buffer, ToStreamRange(std::min(count, m_limit - Tell())));
}

int64_t CImageStreamAdapter::Write(const void* buffer, int64_t count)
{
    return m_stream.Write(buffer, ToStreamRange(std::min(count, m_limit - Tell())));
}

int64_t CImageStreamAdapter::Size()
{
    return ToStreamRange(std::min(m_stream.Size() - m_offset, m_limit));
}

int64_t CImageStreamAdapter::Seek(int64_t offset, Origin origin)
{
    m_stream.Seek(ToStreamRange(m_offset + SeekTarget(*this, offset, origin)));
    return Tell();
}

int64_t CImageStreamAdapter::Tell()
{
    return ToStreamRange(m_stream.Tell() - m_offset);
}

CImageMemoryStream::CImageMemoryStream(std::span<const uint8_t> bytes) : m_bytes(bytes.begin(), bytes.end()) {}

int64_t CImageMemoryStream::Read(void* buffer, int64_t count)
{
    count = std::min(count, Remaining());
    if (count <= 0)
        return 0;
    std::memcpy(buffer, &m_bytes[m_position], count);
    m_position += count;
    return count;
}

int64_t CImageMemoryStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    m_bytes.resize(std::max(Size(), m_position + count));
    std::memcpy(&m_bytes[m_position], buffer, count);
    m_position += count;
    return count;
}

int64_t CImageMemoryStream::Seek(int64_t offset, Origin origin)
{
    m_position = SeekTarget(*this, offset, origin);
    return m_position;
}

std::vector<uint8_t> CImageMemoryStream::TakeBytes()
{
    m_position = 0;
    m_bytes.shrink_to_fit();
    return std::exchange(m_bytes, {});
}

} // namespace BitmapIO
