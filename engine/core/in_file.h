#pragma once

#include "engine/core/stream.h"

namespace Engine
{

/// A range of another stream, seen as a stream of its own. Several of these may share a source, which they do not own.
class CInFile : public CStream
{
public:
    /// A negative size means "up to the end". Throws CException when the source does not hold the range.
    CInFile(CStream& source, int32_t size, int32_t start);

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    /// Stays within the range. A seek to the end ignores its offset.
    void Seek(int32_t offset, SeekOrigin origin = SeekOrigin::Start) override;
    int32_t Tell() override { return m_position; }
    int32_t Size() override { return m_size; }

private:
    /// Brings the source to the position and returns as much of the count as fits.
    int32_t PrepareTransfer(int32_t count);

    CStream& m_source;
    int32_t m_start;
    int32_t m_size;
    int32_t m_position = 0;
};

} // namespace Engine
