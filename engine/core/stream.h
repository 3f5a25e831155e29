#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace Engine
{

enum class SeekOrigin
{
    Start,
    Current,
    End,
};

/// A sequence of bytes with a position. Reading and writing answer how many bytes moved; they do not throw.
class CStream
{
public:
    virtual ~CStream() = default;

    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    virtual void Seek(int32_t offset, SeekOrigin origin = SeekOrigin::Start) = 0;
    virtual int32_t Tell() = 0;
    virtual int32_t Size();

    void Skip(int32_t count) { Seek(count, SeekOrigin::Current); }
    /// 0 at a position outside the stream.
    int32_t BytesLeft();
    /// Everything from the position on.
    std::vector<uint8_t> ReadToEnd();

protected:
    /// Where a seek leads, without overflow. A seek to the end ignores its offset.
    int32_t SeekTarget(int32_t offset, SeekOrigin origin);
};

/// A stream over a C file, which it neither owns nor closes.
class CFileStream : public CStream
{
public:
    explicit CFileStream(std::FILE* file) : m_file(file) {}

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    void Seek(int32_t offset, SeekOrigin origin = SeekOrigin::Start) override;
    int32_t Tell() override;

private:
    std::FILE* m_file;
};

/// A stream over a growing buffer of its own, or over borrowed bytes that it can only read.
class CMemoryStream : public CStream
{
public:
    CMemoryStream() = default;
    explicit CMemoryStream(std::vector<uint8_t>&& bytes) : m_owned(std::move(bytes)) {}
    explicit CMemoryStream(std::span<const uint8_t> borrowed) : m_borrowed(borrowed), m_growable(false) {}

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    void Seek(int32_t offset, SeekOrigin origin = SeekOrigin::Start) override;
    int32_t Tell() override { return m_position; }
    int32_t Size() override { return static_cast<int32_t>(Bytes().size()); }

    std::span<const uint8_t> Bytes() const { return m_growable ? std::span<const uint8_t>(m_owned) : m_borrowed; }
    std::vector<uint8_t> CopyBytes() const { return {Bytes().begin(), Bytes().end()}; }
    /// Leaves the stream empty and growable.
    void Clear() { *this = CMemoryStream(); }

private:
    std::vector<uint8_t> m_owned;
    std::span<const uint8_t> m_borrowed;
    bool m_growable = true;
    int32_t m_position = 0;
};

/// Reads ahead in another stream, which it does not own. Writing passes straight through.
class CBufferedStream : public CStream
{
public:
    CBufferedStream(CStream& source, int32_t capacity);
    /// Works in the caller's buffer.
    CBufferedStream(CStream& source, std::span<uint8_t> buffer);
    CBufferedStream(const CBufferedStream&) = delete;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override { return m_source.Write(buffer, count); }
    void Seek(int32_t offset, SeekOrigin origin = SeekOrigin::Start) override;
    int32_t Tell() override { return m_position; }
    int32_t Size() override { return m_source.Size(); }

private:
    int32_t TakeBuffered(uint8_t* destination, int32_t count);

    CStream& m_source;
    std::vector<uint8_t> m_owned;
    std::span<uint8_t> m_buffer;
    int32_t m_filled = 0;
    int32_t m_taken = 0;
    int32_t m_position;
};

} // namespace Engine
