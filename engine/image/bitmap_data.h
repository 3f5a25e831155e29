#pragma once

#include "engine/image/pixel_buffer.h"
#include "engine/image/pixel_format.h"

namespace Engine::Graphics
{

/// A picture as a plain value: packed rows from top to bottom. Copying copies the pixels.
struct CBitmapData
{
    /// No picture has more pixels, so that its byte count always fits 31 bits.
    static constexpr int64_t kMaxPixelCount = (int64_t{1} << 29) - 1;

    int width = 0;
    int height = 0;
    CPixelBuffer pixels;
    PixelFormat format = kDefaultPixelFormat;

    CBitmapData() = default;
    /// A picture of the default format in one colour. Throws std::bad_alloc for a size that cannot be had.
    CBitmapData(int newWidth, int newHeight, uint32_t color = 0);

    static bool IsValidSize(int64_t width, int64_t height);

    /// Replaces the pixels by zeroed 32-bit ones; the format stays. False, and 0 x 0, when they cannot be had.
    bool Create(int newWidth, int newHeight);
    /// Like Create, but keeps pixels that have the size already.
    bool Reallocate(int newWidth, int newHeight);
    /// Frees the pixels; size and format stay.
    void Release() { pixels.Release(); }
    void CopyFrom(const CBitmapData& source) { *this = source; }
    /// A copy in the default format, decoded if need be.
    CBitmapData ToDefaultFormat() const;

    bool HasPixels() const { return !pixels.IsEmpty(); }
    size_t PixelCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }

    /// Unchecked access, for 32-bit formats only.
    uint32_t* Row(int y) { return pixels.Words() + static_cast<ptrdiff_t>(y) * width; }
    const uint32_t* Row(int y) const { return pixels.Words() + static_cast<ptrdiff_t>(y) * width; }
    uint32_t& At(int x, int y) { return Row(y)[x]; }
    uint32_t At(int x, int y) const { return Row(y)[x]; }
    std::span<uint32_t> Pixels() { return {pixels.Words(), HasPixels() ? PixelCount() : 0}; }
    std::span<const uint32_t> Pixels() const { return {pixels.Words(), HasPixels() ? PixelCount() : 0}; }
};

} // namespace Engine::Graphics
