#include "engine/core/archive.h"
#include "engine/video/video.h"
#include "engine/video/video_decoder_vp8.h"
#include "engine/video/yuv_conversion.h"
#include "tests/support/damage.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/test_graphics.h"

#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

namespace Testing
{
namespace
{
using namespace Engine;
using namespace Engine::Graphics;
using Bytes = std::vector<uint8_t>;

constexpr int kWidth = 48;
constexpr int kHeight = 32;
constexpr int kFrames = 10;
constexpr int kGreyStep = 20;

/// Frame n is a grey of 20 (n + 1), at n / 30 s.
Bytes EncodeGreys()
{
    CMemoryStream file;
    CArchive archive(file, CArchive::Mode::Write);
    archive.WriteBytes("DKIF\0\0\x20\0VP80", 12);
    archive.WriteWord(kWidth);
    archive.WriteWord(kHeight);
    for (const int32_t field : {60, 2, kFrames, 0})
        archive.WriteInt32(field);

    vpx_codec_enc_cfg_t settings;
    vpx_codec_enc_config_default(vpx_codec_vp8_cx(), &settings, 0);
    settings.g_w = kWidth;
    settings.g_h = kHeight;
    vpx_codec_ctx_t encoder;
    vpx_codec_enc_init(&encoder, vpx_codec_vp8_cx(), &settings, 0);
    for (int frame = 0; frame < kFrames; ++frame)
    {
        Bytes planes(kWidth * kHeight * 3 / 2, 128);
        std::fill_n(planes.begin(), kWidth * kHeight, kGreyStep * (frame + 1));
        vpx_image_t image;
        vpx_img_wrap(&image, VPX_IMG_FMT_I420, kWidth, kHeight, 1, planes.data());
        vpx_codec_encode(&encoder, &image, frame, 1, 0, VPX_DL_REALTIME);

        vpx_codec_iter_t iterator = nullptr;
        const auto& packet = vpx_codec_get_cx_data(&encoder, &iterator)->data.frame;
        archive.WriteInt32(static_cast<int32_t>(packet.sz));
        archive.WriteInt64(frame);
        archive.WriteBytes(packet.buf, packet.sz);
    }
    vpx_codec_destroy(&encoder);
    return file.CopyBytes();
}

int FrameOf(uint32_t pixel)
{
    return (RedOf(pixel) + kGreyStep / 2) / kGreyStep - 1;
}

struct OpenDecoder
{
    explicit OpenDecoder(Bytes bytes) : stream(std::move(bytes))
    {
        decoder.Init(stream);
        bitmap.Create(64, 64);
    }

    int ShownFrame()
    {
        decoder.ConvertFrame(PixelFormatABGR8888, bitmap);
        return FrameOf(bitmap.GetPixels()[0]);
    }

    CMemoryStream stream;
    CVideoDecoderVP8 decoder;
    CBitmap bitmap;
};

TEST(YuvConversion, EveryChromaPairGivesTheStatedColor)
{
    const auto weigh = [](int factor, int sample) { return (factor * (sample - 128) + 32768) >> 16; };
    const auto clamp = [](int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); };
    constexpr int kPitch = 513;
    Bytes luma(3 * kPitch), cb(256), cr(256);
    for (size_t index = 0; index < luma.size(); ++index)
        luma[index] = static_cast<uint8_t>(index * 37);
    for (int index = 0; index < 256; ++index)
        cb[index] = static_cast<uint8_t>(index);

    for (int v = 0; v < 256; ++v)
    {
        std::ranges::fill(cr, v);
        const bool blueLow = v % 2 == 1;
        std::vector<uint32_t> pixels(luma.size()), expected(luma.size());
        ConvertYuvToRgb({kPitch, 3, {luma.data(), kPitch}, {cb.data(), 0}, {cr.data(), 0}}, pixels.data(), kPitch,
                        blueLow);

        for (const int row : {0, kPitch})
            for (int x = 0; x < 512; ++x)
            {
                const int y = luma[row + x], u = x / 2;
                const uint32_t color =
                    PackRGBA(clamp(y + weigh(113443, v)), clamp(y - weigh(22020, u) - weigh(45744, v)),
                             clamp(y + weigh(113508, u)), 255);
                expected[row + x] = blueLow ? SwapRedBlue(color) : color;
            }
        ASSERT_EQ(pixels, expected) << v;
    }
}

TEST(VideoDecoder, ShowsTheFirstFrameAtOrAfterTheTime)
{
    OpenDecoder video(EncodeGreys());
    EXPECT_EQ(video.decoder.GetDuration(), 9.0 * (1.0f / 30));
    for (const auto& [time, frame] : {std::pair(0.0, 0), {0.01, 1}, {0.02, 1}, {0.19, 6}, {0.1, 6}})
    {
        EXPECT_FALSE(video.decoder.DecodeFrame(time));
        EXPECT_EQ(video.ShownFrame(), frame) << time;
    }
    EXPECT_TRUE(video.decoder.DecodeFrame(1.0));
    EXPECT_EQ(video.ShownFrame(), 6);
}

TEST(VideoDecoder, AFrameLargerThanTheHeaderSaysIsCut)
{
    Bytes file = EncodeGreys();
    file[12] = file[14] = 8;
    OpenDecoder video(file);
    video.decoder.DecodeFrame(0.0);
    video.ShownFrame();
    EXPECT_EQ(BoundsOfDrawing(video.bitmap.GetData(), 0), (CRect{0, 0, 8, 8}));
}

TEST(VideoDecoder, RefusesFaultyHeaders)
{
    const std::tuple<size_t, uint8_t, const char*> cases[] = {
        {0, 'X', "Wrong file ID"},   {6, 36, "Wrong header size"}, {10, '9', "Wrong codec ID"},
        {16, 0, "Wrong frame rate"}, {35, 0xFF, "Cannot read"},
    };
    for (const auto& [offset, byte, message] : cases)
    {
        Bytes file = EncodeGreys();
        file[offset] = byte;
        EXPECT_THAT([&] { OpenDecoder{file}; }, testing::ThrowsMessage<CException>(testing::HasSubstr(message)));
    }
}

TEST(VideoDecoder, SurvivesDamage)
{
    Bytes file = EncodeGreys();
    const auto play = [](std::span<const uint8_t> bytes) {
        OpenDecoder video({bytes.begin(), bytes.end()});
        video.decoder.DecodeFrame(0.2);
        video.ShownFrame();
    };
    ExpectSurvivesDamage(file, play, 60);
}

TEST(Video, WithoutASoundItRunsFromItsFirstUpdateAndFillsItsRectangle)
{
    TestGraphics graphics(128, 128);
    CMemoryStream file(EncodeGreys());
    CVideo video;
    video.Open(file, *graphics, nullptr, true);
    file.Clear();

    video.Update(12.5);
    video.Update(12.65);
    const Picture picture = graphics.Render([&] { video.Draw({10, 20}, {96, 64}); });

    EXPECT_EQ(BoundsOfDrawing(picture), (CRect{10, 20, 106, 84}));
    EXPECT_EQ(FrameOf(picture.At(100, 80)), 5);
}
} // namespace
} // namespace Testing
