#include "engine/core/archive.h"
#include "engine/graphics/software/software_driver.h"
#include "engine/video/video.h"
#include "engine/video/video_decoder_vp8.h"
#include "engine/video/yuv_conversion.h"
#include "tests/support/damage.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/test_graphics.h"
#include "tests/support/temp_folder.h"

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

/// Picture n has a patch of grey 20 + 5n in its top left corner, over a still speckle. Encoding with a look-ahead
/// then puts hidden frames into the file, each with the time of the picture after it.
Bytes EncodeWithHiddenFrames(int pictures)
{
    constexpr int kSide = 64;
    constexpr int kPatch = 16;
    Bytes speckle(kSide * kSide);
    uint32_t seed = 1;
    for (uint8_t& luma : speckle)
    {
        seed = seed * 1103515245 + 12345;
        luma = static_cast<uint8_t>(60 + (seed >> 16) % 140);
    }

    Bytes planes;
    for (int picture = 0; picture < pictures; ++picture)
    {
        Bytes luma = speckle;
        for (int y = 0; y < kPatch; ++y)
            std::fill_n(luma.begin() + y * kSide, kPatch, static_cast<uint8_t>(20 + 5 * picture));
        planes.insert(planes.end(), luma.begin(), luma.end());
        planes.insert(planes.end(), kSide * kSide / 2, 128);
    }

    const TempFolder folder;
    folder.Write("pictures.yuv", planes);
    const std::string command =
        "cd '" + folder.Path() +
        "' && vpxenc --quiet --codec=vp8 --ivf --i420 --passes=2 --auto-alt-ref=1 --lag-in-frames=16 --timebase=1/30 "
        "--fps=30/1 --width=64 --height=64 -o film.ivf pictures.yuv";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return folder.ReadBytes("film.ivf");
}

/// A frame's first byte says whether it is to be shown.
int CountHiddenFrames(const Bytes& file)
{
    constexpr size_t kFileHeaderBytes = 32;
    constexpr size_t kFrameHeaderBytes = 12;
    constexpr uint8_t kShowFrame = 0x10;
    int hidden = 0;
    for (size_t frame = kFileHeaderBytes; frame + kFrameHeaderBytes < file.size();)
    {
        const size_t size = file[frame] | file[frame + 1] << 8 | file[frame + 2] << 16 | size_t{file[frame + 3]} << 24;
        hidden += (file[frame + kFrameHeaderBytes] & kShowFrame) == 0;
        frame += kFrameHeaderBytes + size;
    }
    return hidden;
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

    uint32_t ShownPixel()
    {
        decoder.ConvertFrame(PixelFormatABGR8888, bitmap);
        return bitmap.GetPixels()[0];
    }

    int ShownFrame() { return FrameOf(ShownPixel()); }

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

TEST(VideoDecoder, HiddenFramesTakeNoTimeOfTheirOwn)
{
    constexpr int kPictures = 45;
    const Bytes file = EncodeWithHiddenFrames(kPictures);
    ASSERT_GT(CountHiddenFrames(file), 0) << "The encoder hid no frame";

    OpenDecoder video(file);
    const auto shownPicture = [&] { return (RedOf(video.ShownPixel()) - 18) / 5; };
    EXPECT_FALSE(video.decoder.DecodeFrame(0.0));
    EXPECT_EQ(shownPicture(), 0);
    // Twice in each picture's period: early in it, and late.
    for (int picture = 1; picture < kPictures; ++picture)
        for (const double part : {0.25, 0.75})
        {
            const double time = (picture - 1 + part) / 30;
            EXPECT_FALSE(video.decoder.DecodeFrame(time));
            EXPECT_EQ(shownPicture(), picture) << time;
        }
    EXPECT_TRUE(video.decoder.DecodeFrame(kPictures / 30.0));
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
    // The software driver redraws the frame's recorded drawing over anything that is drawn at once.
    const std::pair<const char*, TestGraphics::Factory> drivers[] = {{"OpenGL", CreateGraphics_OGL},
                                                                     {"Software", CreateGraphics_SFTW}};
    for (const auto& [name, driver] : drivers)
    {
        SCOPED_TRACE(name);
        TestGraphics graphics({.gameWidth = 128, .gameHeight = 128}, nullptr, driver);
        CMemoryStream file(EncodeGreys());
        CVideo video;
        video.Open(file, *graphics, nullptr, true);
        file.Clear();

        video.Update(12.5);
        video.Update(12.65);
        const Picture picture = graphics.Render([&] { video.Draw({10, 20}, {96, 64}); });
        EXPECT_EQ(BoundsOfDrawing(picture), (CRect{10, 20, 106, 84}));
        EXPECT_EQ(FrameOf(picture.At(100, 80)), 5);

        // The same quad with the next picture in it.
        video.Update(12.75);
        EXPECT_EQ(FrameOf(graphics.Render([&] { video.Draw({10, 20}, {96, 64}); }).At(30, 30)), 8);
    }
}

/// The header of a film with the game's own frame rate, and one empty frame.
Bytes EmptyFilmOf(uint16_t width, uint16_t height)
{
    CMemoryStream file;
    CArchive archive(file, CArchive::Mode::Write);
    archive.WriteBytes("DKIF\0\0\x20\0VP80", 12);
    archive.WriteWord(width);
    archive.WriteWord(height);
    for (const int32_t field : {20, 1, 1, 0})
        archive.WriteInt32(field);
    archive.WriteInt32(0);
    archive.WriteInt64(0);
    return file.CopyBytes();
}

/// The first frame, a key frame, then says that it is that large too, and carries `padding` more bytes.
Bytes GreysStatedAs(uint16_t width, uint16_t height, size_t padding = 0)
{
    constexpr size_t kHeaderSize = 12;
    constexpr size_t kFirstFrame = 32;
    constexpr size_t kFrameHeaderSize = 12;
    constexpr size_t kKeyFrameSize = kFirstFrame + kFrameHeaderSize + 6;
    Bytes file = EncodeGreys();
    for (const size_t at : {kHeaderSize, kKeyFrameSize})
    {
        file[at] = width & 0xFF;
        file[at + 1] = width >> 8;
        file[at + 2] = height & 0xFF;
        file[at + 3] = height >> 8;
    }
    const uint32_t size = file[kFirstFrame] | file[kFirstFrame + 1] << 8 | file[kFirstFrame + 2] << 16;
    file.insert(file.begin() + kFirstFrame + kFrameHeaderSize + size, padding, 0);
    const uint32_t padded = size + static_cast<uint32_t>(padding);
    for (size_t byte = 0; byte < 4; ++byte)
        file[kFirstFrame + byte] = static_cast<uint8_t>(padded >> (8 * byte));
    return file;
}

/// The greys' frames of 48 x 32 under a header that states another size.
Bytes GreysUnderAHeaderOf(uint16_t width, uint16_t height)
{
    Bytes file = EncodeGreys();
    file[12] = width & 0xFF;
    file[13] = width >> 8;
    file[14] = height & 0xFF;
    file[15] = height >> 8;
    return file;
}

TEST(Video, OpensAHeaderThatOverstatesItsFramesUpToAFullHdPictureAndRefusesMoreBeforeTakingTheMemory)
{
    // A key frame codes each of its macroblocks in more than a bit; 12000 x 12000 has 562,500 of them.
    constexpr size_t kEnoughFor12000 = 70'400;
    const std::pair<Bytes, const char*> refused[] = {
        {EmptyFilmOf(1024, 9536), "A film of 1024x9536 whose frames hold pictures of 0x0 at most"},
        {GreysUnderAHeaderOf(48, 9536), "A film of 48x9536 whose frames hold pictures of 48x32 at most"},
        {GreysUnderAHeaderOf(2049, 9), "A film of 2049x9 whose frames hold pictures of 48x32 at most"},
        {GreysStatedAs(16383, 16383), "A film of 16383x16383 whose frames hold pictures of 0x0 at most"},
        {GreysStatedAs(12000, 12000, kEnoughFor12000),
         "A film of 12000x12000 needs a texture of 16384x16384, larger than the 8192x8192"},
    };
    TestGraphics graphics({.gameWidth = 64, .gameHeight = 64}, nullptr, CreateGraphics_SFTW);
    for (const auto& [bytes, message] : refused)
    {
        SCOPED_TRACE(message);
        EXPECT_THAT(
            [&] {
                CMemoryStream file(bytes);
                CVideo video;
                video.Open(file, *graphics, nullptr, true);
            },
            testing::ThrowsMessage<CException>(testing::HasSubstr(message)));
    }

    // Up to a picture of 2048 x 2048 a header may state more than its frames hold: the frames' 48 columns show in
    // the header's width, and of 9 rows the 8 that pair up (an odd last row is not converted). A frame larger than the
    // header is cut to it.
    const std::pair<Bytes, CRect> opened[] = {
        {GreysUnderAHeaderOf(255, 9), {0, 0, 12, 57}},
        {GreysUnderAHeaderOf(2048, 9), {0, 0, 1, 57}},
        {GreysStatedAs(40, 30), {0, 0, 64, 64}},
    };
    for (const auto& [bytes, lit] : opened)
    {
        CMemoryStream file(bytes);
        CVideo video;
        ASSERT_NO_THROW(video.Open(file, *graphics, nullptr, true));
        SCOPED_TRACE(testing::Message() << video.GetSize().x << "x" << video.GetSize().y);
        video.Update(0.1);
        EXPECT_EQ(BoundsOfDrawing(graphics.Render([&] { video.Draw({0, 0}, {64, 64}); })), lit);
        video.Close();
    }
}
} // namespace
} // namespace Testing
