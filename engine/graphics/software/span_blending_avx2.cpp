#include "engine/graphics/software/span_loops.h"

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace Engine::Graphics::SoftwareRasterizer
{
#ifdef __x86_64__

namespace
{
constexpr int kPixelsAtOnce = 8;

/// Eight pixels with every byte in a 16-bit lane of its own, where a product of two bytes fits.
struct Lanes
{
    __m256i blueAndRed;
    __m256i greenAndAlpha;
};

[[gnu::target("avx2")]] inline __m256i Each(short value)
{
    return _mm256_set1_epi16(value);
}

[[gnu::target("avx2")]] inline Lanes Spread(__m256i pixels)
{
    return {pixels & Each(0xFF), _mm256_srli_epi16(pixels, 8)};
}

/// Divides each lane by 256 and makes pixels of them again.
[[gnu::target("avx2")]] inline __m256i GatherHighBytes(Lanes lanes)
{
    return _mm256_srli_epi16(lanes.blueAndRed, 8) | _mm256_andnot_si256(Each(0xFF), lanes.greenAndAlpha);
}

[[gnu::target("avx2")]] inline Lanes Multiply(Lanes values, Lanes factors)
{
    return {_mm256_mullo_epi16(values.blueAndRed, factors.blueAndRed),
            _mm256_mullo_epi16(values.greenAndAlpha, factors.greenAndAlpha)};
}

[[gnu::target("avx2")]] inline Lanes Weigh(__m256i pixels, __m256i weights)
{
    return Multiply(Spread(pixels), {weights, weights});
}

/// Each pixel's alpha in both of its lanes.
[[gnu::target("avx2")]] inline __m256i AlphaOf(__m256i pixels)
{
    const __m128i picks = _mm_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    return _mm256_shuffle_epi8(pixels, _mm256_broadcastsi128_si256(picks));
}

template <BlendMode kMode, bool kModulated>
[[gnu::target("avx2")]] inline __m256i BlendPixels(__m256i target, __m256i source, Lanes tint)
{
    if constexpr (kModulated)
        source = GatherHighBytes(Multiply(Spread(source), tint));
    const __m256i alpha = AlphaOf(source);

    if constexpr (kMode == BlendMode::Copy)
        return source;
    else if constexpr (kMode == BlendMode::Add)
        return _mm256_adds_epu8(target, source);
    else if constexpr (kMode == BlendMode::Premultiplied)
        return _mm256_adds_epu8(source, GatherHighBytes(Weigh(target, _mm256_sub_epi16(Each(256), alpha))));
    else if constexpr (kMode == BlendMode::AddAlpha)
        return _mm256_adds_epu8(target, GatherHighBytes(Weigh(source, _mm256_add_epi16(alpha, Each(1)))));
    else
    {
        // 256 d + (s - d)(A + 1), written so that nothing is negative.
        const Lanes kept = Weigh(target, _mm256_sub_epi16(Each(255), alpha));
        const Lanes added = Weigh(source, _mm256_add_epi16(alpha, Each(1)));
        return GatherHighBytes({_mm256_add_epi16(kept.blueAndRed, added.blueAndRed),
                                _mm256_add_epi16(kept.greenAndAlpha, added.greenAndAlpha)});
    }
}

struct Avx2Path
{
    template <BlendMode kMode, bool kModulated>
    [[gnu::target("avx2")]] static void Blend(uint32_t* target, const uint32_t* source, int count, uint32_t color)
    {
        const Lanes bytes = Spread(_mm256_set1_epi32(static_cast<int>(color)));
        const Lanes tint{_mm256_add_epi16(bytes.blueAndRed, Each(1)), _mm256_add_epi16(bytes.greenAndAlpha, Each(1))};

        for (; count >= kPixelsAtOnce; count -= kPixelsAtOnce, target += kPixelsAtOnce, source += kPixelsAtOnce)
        {
            auto* to = reinterpret_cast<__m256i_u*>(target);
            const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i_u*>(source));
            _mm256_storeu_si256(to, BlendPixels<kMode, kModulated>(_mm256_loadu_si256(to), from, tint));
        }
        if (count == 0)
            return;

        const __m256i rest = _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        auto* to = reinterpret_cast<int*>(target);
        const __m256i from = _mm256_maskload_epi32(reinterpret_cast<const int*>(source), rest);
        _mm256_maskstore_epi32(to, rest, BlendPixels<kMode, kModulated>(_mm256_maskload_epi32(to, rest), from, tint));
    }
};
} // namespace

bool HasAvx2()
{
    return __builtin_cpu_supports("avx2");
}

SpanBlender SelectAvx2Loop(BlendMode mode, bool modulated)
{
    return SelectLoop<Avx2Path>(mode, modulated);
}

#else

bool HasAvx2()
{
    return false;
}

SpanBlender SelectAvx2Loop(BlendMode, bool)
{
    return nullptr;
}

#endif
} // namespace Engine::Graphics::SoftwareRasterizer
