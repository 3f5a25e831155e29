#include "engine/core/archive.h"

#include <algorithm>

namespace Engine
{
namespace
{

// A string's length takes a byte, a word or an int32; the top values of each announce the next.
constexpr uint8_t kWordLengthFollows = 0xFF;
constexpr uint16_t kLongestWordLength = 0xFFFD;
constexpr uint16_t kInt32LengthFollows = 0xFFFF;

int32_t LimitToInt32(size_t count)
{
    return static_cast<int32_t>(std::min<size_t>(count, INT32_MAX));
}

[[noreturn]] void ThrowShortRead(int64_t asked, int32_t read)
{
    throw CException("Archive serialization error: Cannot read %d bytes, %d readed", asked, read);
}

} // namespace

void CArchive::ReadBytes(void* bytes, size_t count)
{
    const int32_t read = m_stream.Read(bytes, LimitToInt32(count));
    if (std::cmp_not_equal(read, count))
        ThrowShortRead(static_cast<int64_t>(count), read);
}

void CArchive::WriteBytes(const void* bytes, size_t count)
{
    const int32_t written = m_stream.Write(bytes, LimitToInt32(count));
    if (std::cmp_not_equal(written, count))
        throw CException("Archive serialization error: Cannot write %d bytes, %d writed", count, written);
}

void CArchive::SerializeBytes(void* bytes, size_t count)
{
    if (IsReading())
        ReadBytes(bytes, count);
    else
        WriteBytes(bytes, count);
}

bool CArchive::CanHold(int64_t count, size_t minRecordBytes)
{
    if (count <= 0)
        return count == 0;
    return std::cmp_less_equal(count, m_stream.BytesLeft() / std::max<size_t>(minRecordBytes, 1));
}

CString CArchive::ReadString()
{
    int32_t length = ReadByte();
    if (length == kWordLengthFollows)
    {
        length = ReadWord();
        if (length > kLongestWordLength)
            length = ReadInt32();
        if (!CanHold(length, 1))
            ThrowShortRead(length, length < 0 ? 0 : m_stream.BytesLeft());
    }

    std::string text(length, '\0');
    ReadBytes(text.data(), text.size());
    return text;
}

void CArchive::WriteString(std::string_view text)
{
    if (text.size() < kWordLengthFollows)
    {
        WriteByte(static_cast<uint8_t>(text.size()));
    }
    else
    {
        WriteByte(kWordLengthFollows);
        const bool fitsWord = text.size() <= kLongestWordLength;
        WriteWord(fitsWord ? static_cast<uint16_t>(text.size()) : kInt32LengthFollows);
        if (!fitsWord)
            WriteInt32(static_cast<int32_t>(text.size()));
    }
    WriteBytes(text.data(), text.size());
}

void CArchive::SerializeOne(CString& text)
{
    if (IsReading())
        text = ReadString();
    else
        WriteString(text);
}

void CArchive::BeginChunk(uint32_t id, uint32_t version, uint32_t size)
{
    if (!IsWriting())
        throw CException("CArchive::BeginChunk() : FAILED : File must be opened for writing");
    WriteChunkHeader({id, version, size});
    m_openChunkBodies.push_back(m_stream.Tell());
}

void CArchive::EndChunk()
{
    if (!IsWriting())
        throw CException("CArchive::EndChunk() : FAILED : File must be opened for writing");
    if (m_openChunkBodies.empty())
        throw CException("CArchive::EndChunk() : FAILED : No opened chunks were found");

    const int32_t body = m_openChunkBodies.back();
    const int32_t end = m_stream.Tell();
    m_openChunkBodies.pop_back();

    m_stream.Seek(body - static_cast<int32_t>(sizeof(ChunkHeader::size)));
    WriteInt32(end - body);
    m_stream.Seek(end);
}

void CArchive::WriteChunkHeader(ChunkHeader header)
{
    Serialize(header.id, header.version, header.size);
}

ChunkHeader CArchive::ReadChunkHeader()
{
    ChunkHeader header;
    Serialize(header.id, header.version, header.size);
    return header;
}

void CArchive::SkipChunk(const ChunkHeader& header)
{
    m_stream.Skip(LimitToInt32(header.size));
}

ScopedChunk::ScopedChunk(CArchive& archive, uint32_t id, uint32_t version)
    : m_archive(archive), m_expected{id, version}, m_header(m_expected)
{
    if (archive.IsWriting())
        archive.BeginChunk(id, version);
    else
        m_header = archive.ReadChunkHeader();
}

ScopedChunk::~ScopedChunk() noexcept(false)
{
    if (m_archive.IsWriting() && std::uncaught_exceptions() == m_exceptionsAtStart)
        m_archive.EndChunk();
}

} // namespace Engine
