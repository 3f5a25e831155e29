#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Platform
{

/// A whole file, visible as read-only memory for as long as this object lives.
class CFileMapping
{
public:
    enum class Result
    {
        Mapped,
        CannotOpen,
        /// The file is empty or has no size.
        NotMappable,
        CannotMap,
    };

    CFileMapping() = default;
    CFileMapping(const CFileMapping&) = delete;
    CFileMapping& operator=(const CFileMapping&) = delete;
    ~CFileMapping() { Unmap(); }

    Result Map(std::string_view path);
    void Unmap();
    /// Lets the system take back the pages that have been read; they are read from the file again when touched.
    void ReleaseResidentPages() const;

    /// Empty while nothing is mapped.
    std::span<const uint8_t> Bytes() const { return m_bytes; }

private:
    std::span<const uint8_t> m_bytes;
};

} // namespace Platform
