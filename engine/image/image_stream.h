#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{
class CStream;
}

namespace BitmapIO
{

enum class Origin
{
    Start,
    Current,
    End,
};

/// The byte stream of the codecs. Read and Write return the number of bytes moved, Seek the new position.
class IImageStream
{
public:
    virtual ~IImageStream() = default;
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    virtual int64_t Size() = 0;
    virtual int64_t Seek(int64_t offset, Origin origin = Origin::Start) = 0;
    virtual int64_t Tell() = 0;

    /// Bytes between the position and the end.
    int64_t Remaining();
    bool ReadAll(void* buffer, int64_t count) { return Read(buffer, count) == count; }
    bool WriteAll(const void* buffer, int64_t count) { return Write(buffer, count) == count; }
    /// Moves forward; false when that would pass the end.
    bool Skip(int64_t count);
};

/// An engine stream, which must outlive the adapter, as a stream of the codecs.
class CImageStreamAdapter final : public IImageStream
{
public:
    explicit CImageStreamAdapter(Engine::CStream& stream);
    /// Shows only `size` bytes from `offset` on, as if they were the whole stream, and moves to their start.
    CImageStreamAdapter(Engine::CStream& stream, int64_t offset, int64_t size);

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Size() override;
    int64_t Seek(int64_t offset, Origin origin = Origin::Start) override;
    int64_t Tell() override;

private:
    Engine::CStream& m_stream;
    int64_t m_offset = 0;
    int64_t m_limit = INT64_MAX;
};

/// A stream over a growing buffer of its own.
class CImageMemoryStream final : public IImageStream
{
public:
    CImageMemoryStream() = default;
    explicit CImageMemoryStream(std::span<const uint8_t> bytes);

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Size() override { return static_cast<int64_t>(m_bytes.size()); }
    /// Origin::End goes to the end whatever the offset.
    int64_t Seek(int64_t offset, Origin origin = Origin::Start) override;
    int64_t Tell() override { return m_position; }

    /// Hands over what was written and leaves the stream empty.
    std::vector<uint8_t> TakeBytes();

private:
    std::vector<uint8_t> m_bytes;
    int64_t m_position = 0;
};

} // namespace BitmapIO
