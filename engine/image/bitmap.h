#pragma once

#include "engine/core/referenced.h"
#include "engine/geometry/vector.h"
#include "engine/image/bitmap_data.h"
#include "engine/image/pixel_conversion.h"

#include <string_view>

namespace Engine::Graphics
{

/// The shared picture that textures, screenshots and sprite frames are made from. A new one is 0 x 0.
class CBitmap : public CReferenced
{
public:
    /// Replaces the pixels by zeroed 32-bit ones (a format of another depth becomes the default one).
    /// Logs and returns false, with no pixels left, when they cannot be had.
    bool Create(int width, int height);
    /// Takes over the source's pixels, size and format. The source keeps its size.
    void Assign(CBitmapData&& source);
    /// Frees the pixels; size and format stay.
    void ReleasePixels() { m_data.Release(); }

    int GetWidth() const { return m_data.width; }
    int GetHeight() const { return m_data.height; }
    bool HasPixels() const { return m_data.HasPixels(); }
    /// Packed rows from top to bottom, or null. A loaded bitmap may hold narrower or compressed pixels: see GetFormat.
    uint32_t* GetPixels() { return m_data.pixels.Words(); }
    const uint32_t* GetPixels() const { return m_data.pixels.Words(); }
    const PixelFormat& GetFormat() const { return m_data.format; }
    /// Declares what the pixels are; converts nothing.
    void SetFormat(const PixelFormat& format) { m_data.format = format; }
    CBitmapData& GetData() { return m_data; }
    const CBitmapData& GetData() const { return m_data; }

    /// Exchanges bytes 0 and 2 of every pixel and toggles the swapped flag; the format is not told.
    void SwapRedBlue();
    bool IsRedBlueSwapped() const { return m_redBlueSwapped; }
    void SetRedBlueSwapped(bool swapped) { m_redBlueSwapped = swapped; }
    void FlipVertical();

    /// Copies a block of the source into this bitmap, clipped to both. The source may have any format.
    void CopyRect(const Geometry::CPoint& at, const CBitmap& source, const Geometry::CPoint& from,
                  const Geometry::CPoint& size);
    /// The same for a block that the source holds with x and y exchanged; `size` is the size in this bitmap.
    void CopyRectTransposed(const Geometry::CPoint& at, const CBitmap& source, const Geometry::CPoint& from,
                            const Geometry::CPoint& size);

    /// Converts all pixels into a texture's memory. False without pixels or when the conversion is impossible.
    bool ConvertForTexture(void* target, int pitch, const PixelFormat& format, Dither colorDither = Dither::None,
                           Dither alphaDither = Dither::None) const;
    /// Writes a 24-bit BMP file. False when it cannot be opened or written.
    bool SaveBMP(std::string_view path) const;

    /// Scales with an area-averaging filter into the default format; the same size gives a plain copy.
    static void Resize(const CBitmapData& source, int width, int height, CBitmapData& target);

private:
    void ExpandToWholeWords();

    CBitmapData m_data;
    bool m_redBlueSwapped = false;
};

} // namespace Engine::Graphics
