#include "engine/image/pixel_buffer.h"

#include <cstring>
#include <new>
#include <utility>

namespace Engine::Graphics
{

CPixelBuffer::CPixelBuffer(const CPixelBuffer& other)
{
    CopyBytes({other.Bytes(), other.Size()});
}

CPixelBuffer::CPixelBuffer(CPixelBuffer&& other) noexcept
    : m_owned(std::move(other.m_owned)), m_borrowed(std::exchange(other.m_borrowed, nullptr)),
      m_size(std::exchange(other.m_size, 0))
{
}

CPixelBuffer& CPixelBuffer::operator=(CPixelBuffer other) noexcept
{
    m_owned = std::move(other.m_owned);
    m_borrowed = other.m_borrowed;
    m_size = other.m_size;
    return *this;
}

bool CPixelBuffer::Allocate(size_t size)
{
    Release();
    return size == 0 || Adopt(std::calloc(size, 1), size);
}

bool CPixelBuffer::AllocateForOverwrite(size_t size)
{
    Release();
    return size == 0 || Adopt(std::malloc(size), size);
}

bool CPixelBuffer::Adopt(void* bytes, size_t size)
{
    m_owned.reset(static_cast<uint8_t*>(bytes));
    m_size = bytes ? size : 0;
    return bytes != nullptr;
}

void CPixelBuffer::Borrow(std::span<const uint8_t> bytes)
{
    if (bytes.empty() || reinterpret_cast<uintptr_t>(bytes.data()) % alignof(uint32_t) != 0)
    {
        CopyBytes(bytes);
        return;
    }
    m_owned.reset();
    m_borrowed = bytes.data();
    m_size = bytes.size();
}

void CPixelBuffer::Release()
{
    m_owned.reset();
    m_borrowed = nullptr;
    m_size = 0;
}

uint8_t* CPixelBuffer::Bytes()
{
    if (m_borrowed)
        CopyBytes({m_borrowed, m_size});
    return m_owned.get();
}

void CPixelBuffer::CopyBytes(std::span<const uint8_t> bytes)
{
    if (!AllocateForOverwrite(bytes.size()))
        throw std::bad_alloc();
    if (!bytes.empty())
        std::memcpy(m_owned.get(), bytes.data(), bytes.size());
}

} // namespace Engine::Graphics
