#include "engine/core/cpu_info.h"
#include "engine/graphics/software/rasterizer.h"
#include "engine/graphics/software/span_loops.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace Engine::Graphics::SoftwareRasterizer
{
namespace
{
using enum BlendMode;

std::vector<BlendPath> FastPaths()
{
    return HasAvx2() ? std::vector{BlendPath::Portable, BlendPath::Avx2} : std::vector{BlendPath::Portable};
}

/// A target of 6 x 3 dots and a texture of 4 x 2 letters, read as text.
class RasterizerTest : public testing::Test
{
protected:
    std::string TakeDrawing()
    {
        std::string text;
        for (size_t index = 0; index < pixels.size(); ++index)
            text += std::string(index != 0 && index % 6 == 0, ' ') + static_cast<char>(pixels[index]);
        std::ranges::fill(pixels, '.');
        return text;
    }

    std::vector<uint32_t> pixels = std::vector<uint32_t>(18, '.');
    const std::vector<uint32_t> texels{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    const Target target{pixels.data(), 6, 3};
    const Texture texture{texels.data(), 4, 2};
};

TEST(SpanBlending, FollowsTheRuleOfEachModeAndPath)
{
    const struct
    {
        BlendMode mode;
        uint32_t target, source, color, fast, tables;
    } cases[] = {
        {Copy, 0x11223344, 0xC8C8C8C8, 0xFF80007F, 0xC8640064, 0xC8640064},
        {Add, 0x01C8C800, 0x02643700, kNoModulation, 0x03FFFF00, 0x03FFFF00},
        {Premultiplied, 0x00C8FF00, 0x8032FF00, kNoModulation, 0x8096FF00, 0x8096FF00},
        {Premultiplied, 0x12345678, 0x00000000, kNoModulation, 0x12345678, 0x12345678},
        {Alpha, 0xFFC9C800, 0x7F646400, kNoModulation, 0xBF969600, 0x7F979600},
        {Alpha, 0x80808080, 0x00FF0080, kNoModulation, 0x7F807F80, 0x00808080},
        {Alpha, 0x12345678, 0xFF0102FE, kNoModulation, 0xFF0102FE, 0xFF0102FE},
        {Alpha, 0x00000000, 0xFFC8C8C8, 0x7FFF8000, 0x3F643200, 0x7F643200},
        {AddAlpha, 0x0064F000, 0x80C8C800, kNoModulation, 0x40C8FF00, 0x40C8FF00},
    };
    for (const auto& each : cases)
    {
        const auto blend = [&](BlendPath path) {
            uint32_t pixel = each.target;
            FindSpanBlender(each.mode, each.color, path)(&pixel, &each.source, 1, each.color);
            return pixel;
        };
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(blend(BlendPath::Tables), each.tables);
        for (const BlendPath path : FastPaths())
            EXPECT_EQ(blend(path), each.fast);
    }
}

TEST(SpanBlending, GivesTheSameBytesOnEveryPathAndKeepsToItsSpan)
{
    std::mt19937 random(7);
    std::vector<uint32_t> source(5000);
    std::vector<uint32_t> before(source.size());
    std::ranges::generate(source, std::ref(random));
    std::ranges::generate(before, std::ref(random));
    for (const BlendMode mode : {Copy, Add, Premultiplied, Alpha, AddAlpha})
        for (const uint32_t color : {kNoModulation, 0xC0FF0080u})
            for (const int count : {0, 7, 8, 4991})
            {
                const auto blend = [&](BlendPath path) {
                    std::vector<uint32_t> after = before;
                    FindSpanBlender(mode, color, path)(&after[1], &source[3], count, color);
                    return after;
                };
                const std::vector<uint32_t> portable = blend(BlendPath::Portable);
                EXPECT_EQ(portable[count + 1], before[count + 1]);
                EXPECT_TRUE(blend(FastPaths().back()) == portable);
                EXPECT_TRUE(mode == Alpha || blend(BlendPath::Tables) == portable);
            }
}

TEST_F(RasterizerTest, TakesTheTablesOnlyWithoutMmx)
{
    for (const auto& [features, expected] : {std::pair(CpuFeature::MMX, 150u), std::pair(0u, 151u)})
    {
        CCpuInfo::Instance().features = features;
        pixels[0] = 201;
        FillRect(target, {0, 0, 1, 1}, Alpha, 0x7F000064);
        EXPECT_EQ(pixels[0] & 0xFF, expected);
    }
}

TEST_F(RasterizerTest, FillsThePixelsWhoseCentresARectangleHolds)
{
    const std::pair<CRectF, const char*> cases[] = {
        {{0.5f, 0.5f, 2.5f, 2.5f}, "##.... ##.... ......"},
        {{0.6f, 0, 1.4f, 1}, "...... ...... ......"},
        {{0.4f, 0, 0.6f, 1}, "#..... ...... ......"},
        {{4, -1e30f, 1e30f, 2}, "....## ....## ......"},
        {{3, 0, 1, 3}, "...... ...... ......"},
        {{NAN, 0, 6, 3}, "...... ...... ......"},
    };
    for (const auto& [rect, expected] : cases)
    {
        FillRect(target, rect, Copy, '#');
        EXPECT_EQ(TakeDrawing(), expected);
    }
}

TEST_F(RasterizerTest, KeepsAClippedTextureInPlace)
{
    BlitRect(target, texture, {-1, -1, 3, 1}, {}, Copy, kNoModulation);
    EXPECT_EQ(TakeDrawing(), "fgh... ...... ......");
    BlitRect(target, texture, {3.75f, 2, 7.75f, 4}, {kOneTexel / 2, 0}, Copy, kNoModulation);
    EXPECT_EQ(TakeDrawing(), "...... ...... ....bc");
    BlitRect(target, texture, {0, 0, 6, 3}, {-kOneTexel, 0}, Copy, kNoModulation);
    EXPECT_EQ(TakeDrawing(), "aabcdd eefghh eefghh");

    StretchRect(target, texture, {-3, -1, 5, 3}, {}, {4 * kOneTexel, 2 * kOneTexel}, Copy, kNoModulation);
    EXPECT_EQ(TakeDrawing(), "bccdd. fgghh. fgghh.");
    StretchRect(target, texture, {0, 0, 2, 1}, {}, {4 * kOneTexel, 2 * kOneTexel}, Copy, kNoModulation);
    EXPECT_EQ(TakeDrawing(), "fh.... ...... ......");
}

TEST_F(RasterizerTest, SharesAnEdgeBetweenTrianglesAndLeavesOutWhatMissesTheTexture)
{
    // The diagonal runs through pixel centres, and the texture is mirrored.
    const TriangleVertex topLeft{0, 0, 3, 0}, topRight{3, 0, 0, 0}, bottomRight{3, 3, 0, 3}, bottomLeft{0, 3, 3, 3};
    DrawTriangle(target, texture, {bottomRight, topLeft, topRight}, Copy, kNoModulation);
    EXPECT_EQ(TakeDrawing(), "cba... .fe... ......");
    DrawTriangle(target, texture, {topLeft, bottomRight, bottomLeft}, Copy, kNoModulation);
    EXPECT_EQ(TakeDrawing(), "...... g..... ......");
    DrawTriangle(target, texture, {{{-2, 0, 0, 0}, {98, 0, 100, 0}, {-2, 100, 0, 100}}}, Copy, kNoModulation);
    EXPECT_EQ(TakeDrawing(), "cd.... gh.... ......");

    std::vector<uint32_t> tall(3000, 'x');
    tall.back() = 'y';
    DrawTriangle(target, {tall.data(), 1, 3000}, {{{0, 0, 0, 2998}, {99, 0, 0, 2998}, {0, 99, 0, 3097}}}, Copy,
                 kNoModulation);
    EXPECT_EQ(TakeDrawing(), "xxxxxx yyyyyy ......");
}

TEST_F(RasterizerTest, ReadsNothingButTexelsWhateverTheCoordinates)
{
    const float values[] = {-3e38f, -1e9f, -70000, -2.5f, 0,     0.5f,     0.50001f,
                            2,      5.5f,  40000,  3e9f,  3e38f, INFINITY, NAN};
    std::mt19937 random(3);
    const auto any = [&] { return values[random() % std::size(values)]; };
    const auto anyVertex = [&] { return TriangleVertex{any(), any(), any(), any()}; };
    const auto anyTexel = [&] { return TexelPoint{static_cast<int32_t>(random()), static_cast<int32_t>(random())}; };
    for (int round = 0; round < 20000; ++round)
    {
        BlitRect(target, texture, {any(), any(), any(), any()}, anyTexel(), Copy, kNoModulation);
        StretchRect(target, texture, {any(), any(), any(), any()}, anyTexel(), anyTexel(), Copy, kNoModulation);
        DrawTriangle(target, texture, {anyVertex(), anyVertex(), anyVertex()}, Copy, kNoModulation);
        ASSERT_TRUE(std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel == '.' || pixel - 'a' < 8; }));
    }
}
} // namespace
} // namespace Engine::Graphics::SoftwareRasterizer
