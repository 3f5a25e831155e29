#include "engine/image/bitmap.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Engine::Graphics
{
namespace
{

bool HasWholeWords(const PixelFormat& format)
{
    return !format.IsCompressed() && format.BytesPerPixel() == sizeof(uint32_t);
}

/// The steps along one axis of a block that stay inside both pictures.
struct Steps
{
    Steps(int64_t count, int64_t at, int64_t targetSize, int64_t from, int64_t sourceSize)
        : first(std::max({int64_t{0}, -at, -from})), end(std::min({count, targetSize - at, sourceSize - from}))
    {
    }

    bool IsEmpty() const { return first >= end; }

    int64_t first;
    int64_t end;
};

void CopyBlock(CBitmapData& target, const CPoint& at, const CBitmapData& source, const CPoint& from, const CPoint& size,
               bool transposed)
{
    if (!target.HasPixels() || !source.HasPixels())
        return;
    if (!HasWholeWords(source.format) || &source == &target)
        return CopyBlock(target, at, source.ToDefaultFormat(), from, size, transposed);

    const Steps columns(size.x, at.x, target.width, transposed ? from.y : from.x,
                        transposed ? source.height : source.width);
    const Steps rows(size.y, at.y, target.height, transposed ? from.x : from.y,
                     transposed ? source.width : source.height);
    if (columns.IsEmpty() || rows.IsEmpty())
        return;

    const int64_t columnStep = transposed ? source.width : 1;
    const int64_t rowStep = transposed ? 1 : source.width;
    const int64_t origin = int64_t{from.y} * source.width + from.x;
    const uint32_t* sourcePixels = source.pixels.Words();
    for (int64_t row = rows.first; row < rows.end; ++row)
    {
        uint32_t* targetRow = target.Row(static_cast<int>(at.y + row));
        for (int64_t column = columns.first; column < columns.end; ++column)
            targetRow[at.x + column] = sourcePixels[origin + row * rowStep + column * columnStep];
        uint32_t* copied = targetRow + (at.x + columns.first);
        if (source.format != target.format)
            ConvertPixelFormat(static_cast<int>(columns.end - columns.first), 1, source.format, copied, 0,
                               target.format, copied, 0);
    }
}

} // namespace

bool CBitmap::Create(int width, int height)
{
    if (!HasWholeWords(m_data.format))
        m_data.format = kDefaultPixelFormat;
    if (m_data.Create(width, height))
        return true;
    const double bytes = static_cast<double>(width) * height * sizeof(uint32_t);
    CLog::Instance().WriteLine("Engine::Graphics::CBitmap::Create() : Can't allocate %d bytes!",
                               FloatToInt<int64_t>(bytes));
    return false;
}

void CBitmap::Assign(CBitmapData&& source)
{
    m_data = std::move(source);
    m_redBlueSwapped = false;
}

void CBitmap::SwapRedBlue()
{
    ExpandToWholeWords();
    for (uint32_t& pixel : m_data.Pixels())
        pixel = Engine::SwapRedBlue(pixel);
    m_redBlueSwapped = !m_redBlueSwapped;
}

void CBitmap::FlipVertical()
{
    if (!HasPixels())
        return;
    ExpandToWholeWords();
    for (int upper = 0, lower = m_data.height - 1; upper < lower; ++upper, --lower)
        std::swap_ranges(m_data.Row(upper), m_data.Row(upper) + m_data.width, m_data.Row(lower));
}

void CBitmap::CopyRect(const CPoint& at, const CBitmap& source, const CPoint& from, const CPoint& size)
{
    ExpandToWholeWords();
    CopyBlock(m_data, at, source.m_data, from, size, false);
}

void CBitmap::CopyRectTransposed(const CPoint& at, const CBitmap& source, const CPoint& from, const CPoint& size)
{
    ExpandToWholeWords();
    CopyBlock(m_data, at, source.m_data, from, size, true);
}

bool CBitmap::ConvertForTexture(void* target, int pitch, const PixelFormat& format, Dither colorDither,
                                Dither alphaDither) const
{
    return HasPixels() && ConvertPixelFormat(m_data.width, m_data.height, m_data.format, m_data.pixels.Bytes(), 0,
                                             format, target, pitch, colorDither, alphaDither);
}

void CBitmap::ExpandToWholeWords()
{
    if (HasPixels() && !HasWholeWords(m_data.format))
        m_data = m_data.ToDefaultFormat();
}

} // namespace Engine::Graphics
