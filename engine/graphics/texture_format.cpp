#include "engine/graphics/texture_format.h"

#include "engine/core/exception.h"
#include "engine/graphics/column_log.h"

#include <algorithm>
#include <optional>

namespace Engine::Graphics
{
namespace
{
using Formats = std::span<const CRefPointer<TextureFormat>>;
using Choice = std::optional<int>;

constexpr int kHighColorBits = 16;
constexpr int kDefaultAlphaBits = 8;

int ColorBitsOf(const PixelFormat& format)
{
    return format.redBits + format.greenBits + format.blueBits;
}

int BitSumOf(const PixelFormat& format)
{
    return ColorBitsOf(format) + format.alphaBits;
}

template <class Predicate>
Choice FindFirst(Formats formats, Predicate matches)
{
    const auto found =
        std::ranges::find_if(formats, matches, [](const auto& entry) { return entry->GetPixelFormat(); });
    return found != formats.end() ? Choice(found - formats.begin()) : std::nullopt;
}

/// Compressed and alpha-only pictures are best kept as they are.
Choice FindSameKind(Formats formats, const PixelFormat& wanted)
{
    return FindFirst(formats, [&](const PixelFormat& format) {
        if (format.compression != wanted.compression)
            return false;
        if (wanted.compression == PixelCompression::DXT)
            return format.dxtVariant == wanted.dxtVariant;
        if (wanted.compression == PixelCompression::PVRTC)
            return format.pvrtcFourBits == wanted.pvrtcFourBits;
        return ColorBitsOf(wanted) == 0 && ColorBitsOf(format) == 0 && format.alphaBits == wanted.alphaBits;
    });
}

Choice FindForDisplay(Formats formats, const PixelFormat& wanted, int totalBits, int alphaBits)
{
    const bool trueColor = totalBits > kHighColorBits;
    // On a display of 16 bits an alpha-only format has the sum and the alpha of a picture with 8 bits of alpha,
    // which would then show as nothing but its alpha: white wherever it is drawn.
    const bool keepsColor = ColorBitsOf(wanted) != 0;
    const auto suitsDisplay = [&](const PixelFormat& format) {
        return !format.IsCompressed() && (BitSumOf(format) > kHighColorBits) == trueColor &&
               (!keepsColor || ColorBitsOf(format) != 0);
    };
    const Choice exact = FindFirst(
        formats, [&](const PixelFormat& format) { return suitsDisplay(format) && format.alphaBits == alphaBits; });
    if (exact || !trueColor)
        return exact;
    return FindFirst(formats,
                     [&](const PixelFormat& format) { return suitsDisplay(format) && format.alphaBits > alphaBits; });
}

struct AlphaExtremes
{
    Choice least;
    /// Among the entries that were not the least so far when they were met.
    Choice most;
};

/// Among the uncompressed formats of at least 16 bits or, with `narrow`, of fewer.
AlphaExtremes FindAlphaExtremes(Formats formats, bool narrow)
{
    AlphaExtremes extremes;
    int leastBits = 0;
    // A narrow format is worth preferring only for its alpha.
    int mostBits = narrow ? 0 : -1;
    for (int index = 0; index < std::ssize(formats); ++index)
    {
        const PixelFormat& format = formats[index]->GetPixelFormat();
        if (format.IsCompressed() || (BitSumOf(format) < kHighColorBits) != narrow)
            continue;
        if (!extremes.least || format.alphaBits < leastBits)
        {
            extremes.least = index;
            leastBits = format.alphaBits;
        }
        else if (format.alphaBits > mostBits)
        {
            extremes.most = index;
            mostBits = format.alphaBits;
        }
    }
    return extremes;
}
} // namespace

std::string TextureFormat::GetName() const
{
    const PixelFormat& format = m_format;
    if (format.compression == PixelCompression::DXT)
        return fmt::sprintf("DXT%d", static_cast<int>(format.dxtVariant) + 1);
    if (format.compression == PixelCompression::PVRTC)
        return fmt::sprintf("PVRTC%d", format.pvrtcFourBits ? 4 : 2);
    return fmt::sprintf("R%dG%dB%dA%d", format.redBits, format.greenBits, format.blueBits, format.alphaBits);
}

void CTextureFormatList::Log() const
{
    std::vector<std::string> names;
    for (const CRefPointer<TextureFormat>& format : m_formats)
        names.push_back(fmt::sprintf("%10s ", format->GetName()));
    LogInColumns("AvailableTextureFormats", names, " ");
}

int CTextureFormatList::Choose(const PixelFormat& wanted, int totalBits, int alphaBits) const
{
    if (m_formats.empty())
        throw CException("CGraphics::ChooseTextureFormat(...) : FAILED : No available texture formats were found");
    if (alphaBits < 0)
        alphaBits = kDefaultAlphaBits;

    if (const Choice same = FindSameKind(m_formats, wanted))
        return *same;
    if (const Choice suited = FindForDisplay(m_formats, wanted, totalBits, alphaBits))
        return *suited;

    const AlphaExtremes wide = FindAlphaExtremes(m_formats, false);
    if (const Choice nearest = alphaBits == 0 ? wide.least : wide.most)
        return *nearest;
    const AlphaExtremes narrow = FindAlphaExtremes(m_formats, true);
    return alphaBits != 0 && narrow.most ? *narrow.most : narrow.least.value_or(0);
}
} // namespace Engine::Graphics
