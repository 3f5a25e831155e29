#pragma once

#include "engine/core/exception.h"
#include "engine/core/stream.h"

#include <array>
#include <bit>
#include <exception>
#include <span>
#include <type_traits>
#include <vector>

namespace Engine
{

static_assert(std::endian::native == std::endian::little, "The archive stores numbers as they lie in memory");

/// The identifier whose bytes in the file spell the given four letters.
constexpr uint32_t FourCC(const char (&letters)[5])
{
    return uint32_t(letters[0]) | uint32_t(letters[1]) << 8 | uint32_t(letters[2]) << 16 | uint32_t(letters[3]) << 24;
}

struct ChunkHeader
{
    uint32_t id = 0;
    uint32_t version = 0;
    /// Of the body, nested chunks included.
    uint32_t size = 0;
};

/// One pass over a stream, either reading or writing, so that one function can describe a record for both.
/// Numbers are little-endian and as wide as their type. Every short transfer throws CException.
class CArchive
{
public:
    enum class Mode
    {
        Read,
        Write,
    };

    CArchive(CStream& stream, Mode mode) : m_stream(stream), m_mode(mode) {}
    CArchive(const CArchive&) = delete;

    bool IsReading() const { return m_mode == Mode::Read; }
    bool IsWriting() const { return m_mode == Mode::Write; }
    CStream& GetStream() const { return m_stream; }

    /// Reads or writes each value in turn: numbers, enumerations, bools (one byte), strings, fixed arrays and
    /// whatever has a member Serialize(CArchive&).
    template <class... Values>
    void Serialize(Values&... values)
    {
        (SerializeOne(values), ...);
    }

    /// For a value whose stored type is not its own.
    template <class Stored, class T>
    void SerializeAs(T& value)
    {
        auto stored = static_cast<Stored>(value);
        Serialize(stored);
        if (IsReading())
            value = static_cast<T>(stored);
    }
    void SerializeBool32(bool& value) { SerializeAs<int32_t>(value); }
    void SerializeBytes(void* bytes, size_t count);

    /// An int32 count of records that follow, each of at least the given size. Returns the count written or read.
    /// Reading throws the given class for a count that is negative or more than the stream can still hold.
    template <class Exception = CException>
    size_t SerializeCount(size_t count, size_t minRecordBytes)
    {
        auto stored = static_cast<int32_t>(count);
        Serialize(stored);
        return IsReading() ? CheckCount<Exception>(stored, minRecordBytes) : count;
    }

    /// A count and that many records.
    template <class Exception = CException, class T>
    void SerializeVector(std::vector<T>& records, size_t minRecordBytes = std::is_scalar_v<T> ? sizeof(T) : 1)
    {
        records.resize(SerializeCount<Exception>(records.size(), minRecordBytes));
        for (T& record : records)
            Serialize(record);
    }

    /// The test behind SerializeCount, for a count that was read some other way.
    template <class Exception = CException>
    size_t CheckCount(int64_t count, size_t minRecordBytes)
    {
        if (!CanHold(count, minRecordBytes))
            throw Exception(FormatString("Archive serialization error: Invalid count %d", count));
        return static_cast<size_t>(count);
    }
    bool CanHold(int64_t count, size_t minRecordBytes);

    template <class T>
    T Read()
    {
        T value{};
        Serialize(value);
        return value;
    }
    template <class T>
    void Write(T value)
    {
        Serialize(value);
    }

    uint8_t ReadByte() { return Read<uint8_t>(); }
    bool ReadBool() { return ReadByte() != 0; }
    uint16_t ReadWord() { return Read<uint16_t>(); }
    int32_t ReadInt32() { return Read<int32_t>(); }
    bool ReadBool32() { return ReadInt32() != 0; }
    CString ReadString();
    void ReadBytes(void* bytes, size_t count);

    void WriteByte(uint8_t value) { Write(value); }
    void WriteBool(bool value) { WriteByte(value); }
    void WriteWord(uint16_t value) { Write(value); }
    void WriteInt32(int32_t value) { Write(value); }
    void WriteBool32(bool value) { WriteInt32(value); }
    void WriteInt64(int64_t value) { Write(value); }
    void WriteString(std::string_view text);
    void WriteBytes(const void* bytes, size_t count);

    /// Writing only. EndChunk fills in the size of the innermost open chunk.
    void BeginChunk(uint32_t id, uint32_t version, uint32_t size = 0);
    void EndChunk();
    void WriteChunkHeader(ChunkHeader header);
    ChunkHeader ReadChunkHeader();
    /// Passes over the body. A size beyond the end of the stream makes the next read fail.
    void SkipChunk(const ChunkHeader& header);

private:
    template <class T>
    void SerializeOne(T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            SerializeAs<uint8_t>(value);
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            SerializeBytes(&value, sizeof value);
        else if constexpr (requires { value.Serialize(*this); })
            value.Serialize(*this);
        else
            SerializeElements(std::span(value));
    }
    void SerializeOne(CString& text);

    template <class T, size_t kCount>
    void SerializeElements(std::span<T, kCount> elements)
    {
        static_assert(kCount != std::dynamic_extent, "A vector needs its count: use SerializeVector");
        for (T& element : elements)
            SerializeOne(element);
    }

    CStream& m_stream;
    Mode m_mode;
    std::vector<int32_t> m_openChunkBodies;
};

/// A chunk that lasts as long as the scope. Writing opens it and closes it; reading takes its header, and leaves
/// it to the format's own reader to judge the identifier and the version, since each has its own messages.
class ScopedChunk
{
public:
    ScopedChunk(CArchive& archive, uint32_t id, uint32_t version);
    ScopedChunk(const ScopedChunk&) = delete;
    ~ScopedChunk() noexcept(false);

    const ChunkHeader& Header() const { return m_header; }
    uint32_t Id() const { return m_header.id; }
    uint32_t Version() const { return m_header.version; }
    bool HasExpectedId() const { return m_header.id == m_expected.id; }
    bool IsTooNew() const { return m_header.version > m_expected.version; }

private:
    CArchive& m_archive;
    ChunkHeader m_expected;
    ChunkHeader m_header;
    int m_exceptionsAtStart = std::uncaught_exceptions();
};

} // namespace Engine
