#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace Engine::Graphics
{

/// The bytes of a picture: owned, or borrowed from memory that outlives the buffer (a mapped package).
/// Borrowed bytes are never written or freed: asking for write access makes an owned copy first.
class CPixelBuffer
{
public:
    CPixelBuffer() = default;
    CPixelBuffer(const CPixelBuffer& other);
    CPixelBuffer(CPixelBuffer&& other) noexcept;
    CPixelBuffer& operator=(CPixelBuffer other) noexcept;

    /// Replaces the content by zeroed bytes. False, and empty, when the memory cannot be had.
    bool Allocate(size_t size);
    /// The same without the zeroing, for a caller that writes every byte.
    bool AllocateForOverwrite(size_t size);
    /// Refers to the bytes where they lie, or copies them when they are not aligned for 32-bit access.
    void Borrow(std::span<const uint8_t> bytes);
    void Release();

    bool IsEmpty() const { return m_size == 0; }
    size_t Size() const { return m_size; }

    /// Null when empty.
    const uint8_t* Bytes() const { return m_borrowed ? m_borrowed : m_owned.get(); }
    uint8_t* Bytes();
    const uint32_t* Words() const { return reinterpret_cast<const uint32_t*>(Bytes()); }
    uint32_t* Words() { return reinterpret_cast<uint32_t*>(Bytes()); }

private:
    struct Free
    {
        void operator()(uint8_t* bytes) const { std::free(bytes); }
    };

    bool Adopt(void* bytes, size_t size);
    void CopyBytes(std::span<const uint8_t> bytes);

    std::unique_ptr<uint8_t, Free> m_owned;
    const uint8_t* m_borrowed = nullptr;
    size_t m_size = 0;
};

} // namespace Engine::Graphics
