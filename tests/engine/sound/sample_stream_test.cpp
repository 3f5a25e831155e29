#include "engine/sound/decoders/ima_adpcm.h"
#include "engine/sound/decoders/sample_stream.h"
#include "tests/engine/sound/sound_files.h"
#include "tests/support/captured_log.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"
#include "tests/support/ogg_page.h"

using namespace Engine;
using namespace Engine::Sound;
using Testing::MakeWave;

namespace
{

using Bytes = std::vector<uint8_t>;

void RestorePageChecksum(Bytes& file, size_t page)
{
    ASSERT_LT(page, file.size());
    ASSERT_TRUE(Testing::RestoreOggPageChecksum(std::span(file).subspan(page))) << "The page runs past the file";
}

// Gives every entry of the setup header's first codebook a code of one bit, more codes than one bit can tell apart.
void OverfillFirstCodebook(Bytes& file)
{
    constexpr std::string_view kSetupHeader = "\x05vorbis";
    const size_t setup = std::string_view(reinterpret_cast<const char*>(file.data()), file.size()).find(kSetupHeader);
    ASSERT_NE(setup, std::string_view::npos);
    // The packet type and name, then the count of codebooks; the first one's sync, dimensions and entries follow.
    const size_t book = setup + kSetupHeader.size() + 1;
    ASSERT_EQ(std::string_view(reinterpret_cast<const char*>(&file[book]), 3), "BCV");
    const size_t entries = file[book + 5] | file[book + 6] << 8 | file[book + 7] << 16;
    const size_t flags = (book + 8) * 8;
    const auto bitAt = [&](size_t bit) { return file[bit / 8] >> bit % 8 & 1; };
    ASSERT_EQ(bitAt(flags) + bitAt(flags + 1), 0) << "Neither ordered nor sparse";
    // Each entry's length less one, in five bits.
    for (size_t bit = flags + 2; bit < flags + 2 + 5 * entries; ++bit)
        file[bit / 8] &= static_cast<uint8_t>(~(1 << bit % 8));

    const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    RestorePageChecksum(file, bytes.rfind("OggS", setup));
}

// A page that begins a second stream of some other kind, the only page of that stream.
void AppendForeignStream(Bytes& file)
{
    constexpr uint8_t kBeginsStream = 2;
    constexpr uint8_t kSerial = 7;
    const Bytes header = {
        'O', 'g', 'g', 'S', 0, kBeginsStream, 0,   0,   0,   0,   0,   0,  0, 0, kSerial, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0,   0,   1,   8,   1, 'f',           'o', 'r', 'e', 'i', 'g', 'n'};
    const size_t page = file.size();
    file.insert(file.end(), header.begin(), header.end());
    file.push_back(0);
    RestorePageChecksum(file, page);
}

class SampleStreamTest : public testing::Test
{
protected:
    static CSampleStream Open(std::string_view name)
    {
        CSampleStream stream;
        stream.AddFile(name);
        if (!stream.Open())
            throw CException("refused");
        return stream;
    }

    /// Each byte is a frame.
    CSampleStream OpenFrames(const Bytes& frames)
    {
        folder.Write("frames.wav", MakeWave(frames, 1, 8, 100));
        return Open("frames");
    }

    static Bytes Take(CSampleStream& stream, ResampleState& state, size_t count, bool loop)
    {
        Bytes bytes(count);
        bytes.resize(stream.ReadResampled(state, bytes, loop).value_or(0));
        return bytes;
    }

    Testing::SoundFolder folder;
    ResampleState unconverted;
};

} // namespace

TEST_F(SampleStreamTest, PcmMatchesWhatSoxDecodes)
{
    for (const auto& [options, format] : {std::pair("-b 8 -c 1", SampleFormat::Mono8),
                                          {"-b 16 -c 1", SampleFormat::Mono16},
                                          {"-b 8 -c 2", SampleFormat::Stereo8},
                                          {"-b 16 -c 2", SampleFormat::Stereo16}})
    {
        folder.Run(std::string("sox -R -V1 -n -r 22050 ") + options +
                   " a.wav synth 0.5 sine 440 sine 700 && sox a.wav a.raw");
        CSampleStream stream = Open("a");
        EXPECT_EQ(stream.GetFormat(), format);
        EXPECT_EQ(stream.GetLength(), 11025);
        EXPECT_TRUE(stream.ReadAll() == folder.ReadBytes("a.raw")) << options;
    }
}

TEST_F(SampleStreamTest, VorbisMatchesOggdecAlsoAfterASeekInMemory)
{
    folder.Run("sox -R -V1 -n -r 44100 -b 16 -c 2 a.wav synth 0.5 sine 440 sine 700 && oggenc -Q a.wav && oggdec -Q -R "
               "a.ogg -o a.raw");
    const Bytes expected = folder.ReadBytes("a.raw");
    CSampleStream stream = Open("a");
    EXPECT_EQ(stream.GetLength(), 22050);
    EXPECT_TRUE(stream.ReadAll() == expected);

    stream.LoadFilesToMemory();
    folder.Write("a.ogg", "");
    stream.Seek(10000);
    EXPECT_TRUE(stream.ReadAll() == Bytes(expected.begin() + 40000, expected.end()));
}

// A chain is held against its links decoded one by one. A link at another rate ends the chain, as one with other
// channels does, and so does the end that the last page gives.
TEST_F(SampleStreamTest, VorbisLinksPlayInTheirOrderAndNoFurtherThanTheLength)
{
    folder.Run("sox -R -V1 -n -r 8000 -b 16 -c 1 a.wav synth 0.3 sine 440 && sox -R -V1 -n -r 8000 -b 16 -c 1 b.wav "
               "synth 0.2 sine 880 && sox -R -V1 -n -r 16000 -b 16 -c 1 c.wav synth 0.2 sine 880 && oggenc -Q a.wav "
               "b.wav c.wav && oggdec -Q -R a.ogg -o a.raw && oggdec -Q -R b.ogg -o b.raw && cat a.ogg b.ogg > "
               "ab.ogg && cat a.ogg c.ogg > ac.ogg");
    Bytes expected = folder.ReadBytes("a.raw");
    const Bytes second = folder.ReadBytes("b.raw");
    expected.insert(expected.end(), second.begin(), second.end());

    CSampleStream chain = Open("ab");
    EXPECT_EQ(chain.GetLength(), 4000);
    EXPECT_TRUE(chain.ReadAll() == expected);
    chain.Seek(3000);
    EXPECT_TRUE(chain.ReadAll() == Bytes(expected.begin() + 6000, expected.end()));
    chain.Seek(1000);
    EXPECT_TRUE(chain.ReadAll() == Bytes(expected.begin() + 2000, expected.end()));

    CSampleStream otherRate = Open("ac");
    EXPECT_EQ(otherRate.GetLength(), 2400);
    EXPECT_TRUE(otherRate.ReadAll() == folder.ReadBytes("a.raw"));
    otherRate.Seek(2000);
    EXPECT_EQ(otherRate.ReadAll().size(), 800u);

    // The last page puts the end at frame 2000, though its packets hold more.
    Bytes early = folder.ReadBytes("a.ogg");
    const size_t lastPage = std::string_view(reinterpret_cast<const char*>(early.data()), early.size()).rfind("OggS");
    constexpr size_t kGranuleOffset = 6;
    ASSERT_EQ(early[lastPage + kGranuleOffset] | early[lastPage + kGranuleOffset + 1] << 8, 2400);
    early[lastPage + kGranuleOffset] = 2000 & 0xFF;
    early[lastPage + kGranuleOffset + 1] = 2000 >> 8;
    RestorePageChecksum(early, lastPage);
    folder.Write("early.ogg", early);
    CSampleStream cut = Open("early");
    EXPECT_EQ(cut.GetLength(), 2000);
    EXPECT_EQ(cut.ReadAll().size(), 4000u);
    cut.Seek(1500);
    EXPECT_EQ(cut.ReadAll().size(), 1000u);
}

TEST_F(SampleStreamTest, AdpcmFollowsItsSourceAtAnyBlockSize)
{
    // sox writes blocks of 256 bytes a channel. It starts both sides of a stereo block from the left sample, so a
    // stereo file is held against sox's own decoding.
    for (const size_t channels : {1, 2})
    {
        folder.Run("sox -R -V1 -n -r 22050 -b 16 -c " + std::to_string(channels) +
                   " s.wav synth 0.5 sine 200 sine 310 vol 0.5 && sox s.wav -e ima-adpcm a.wav");
        folder.Run(channels == 1 ? "sox s.wav s.raw" : "sox a.wav -e signed -b 16 s.raw");
        const std::vector<int16_t> source = folder.ReadSamples("s.raw");
        CSampleStream stream = Open("a");
        for (const size_t start : {100, 3 * 505 + 5, 3 * 505 + 1, 505})
        {
            std::vector<int16_t> decoded(2000 * channels);
            stream.Seek(static_cast<int64_t>(start));
            stream.Read({reinterpret_cast<uint8_t*>(decoded.data()), decoded.size() * 2}, false);
            EXPECT_EQ(stream.GetPosition(false), static_cast<int64_t>(start + 2000));
            for (size_t i = 0; i < decoded.size(); ++i)
                ASSERT_NEAR(decoded[i], source[start * channels + i], 400) << channels << " " << start << " " << i;
        }
    }
}

TEST_F(SampleStreamTest, StepsOverThePadByteOfAnOddSizedChunk)
{
    const Bytes frames = {10, 20, 30};
    constexpr size_t kFormatSize = 16;
    constexpr size_t kData = 36;
    Bytes withList = MakeWave(frames, 1, 8, 8000);
    const Bytes list = {'L', 'I', 'S', 'T', 5, 0, 0, 0, 'I', 'N', 'F', 'O', 'x', 0};
    withList.insert(withList.begin() + kData, list.begin(), list.end());
    Bytes longFormat = MakeWave(frames, 1, 8, 8000);
    longFormat[kFormatSize] = 17;
    longFormat.insert(longFormat.begin() + kData, {0x55, 0});

    for (const Bytes& file : {withList, longFormat})
    {
        folder.Write("a.wav", file);
        CSampleStream stream = Open("a");
        EXPECT_EQ(stream.GetLength(), 3);
        EXPECT_EQ(stream.ReadAll(), frames);
    }
}

TEST(ImaAdpcm, DecodesAHandWorkedBlock)
{
    EXPECT_EQ(ImaAdpcmFramesPerBlock(1024, 2), 1017);
    EXPECT_EQ(ImaAdpcmFramesPerBlock(12, 2), 0);

    std::vector<int16_t> output(9);
    DecodeImaAdpcmBlock(Bytes{100, 0, 0, 0, 0xB7, 0, 0, 0}, 1, output);
    EXPECT_EQ(output, std::vector<int16_t>({100, 113, 99, 100, 101, 102, 103, 104, 105}));
    DecodeImaAdpcmBlock(Bytes{0, 0, 100, 0, 0x70, 0, 0, 0}, 1, output);
    EXPECT_EQ(output[1], 4095);
    EXPECT_EQ(output[2], 32767);
}

TEST_F(SampleStreamTest, GapsAndFillsSurroundTheFileAndLoopWithIt)
{
    folder.Write("a.wav", MakeWave(Bytes{1, 2}, 1, 8, 2));
    CSampleStream stream;
    stream.AddSilence(0.5);
    EXPECT_FALSE(stream.Open());
    stream.AddFile("a.wav");
    stream.AddSilence(-4);
    stream.AddFill(2.5);
    ASSERT_TRUE(stream.Open());

    EXPECT_EQ(Take(stream, unconverted, 7, true), Bytes({128, 1, 2, 128, 128, 128, 1}));
    EXPECT_EQ(stream.GetPosition(true), 7);
    EXPECT_EQ(stream.GetPosition(false), 2);

    Bytes rest(5, 9);
    EXPECT_EQ(stream.Read(rest, false), 3u);
    EXPECT_EQ(rest, Bytes({2, 128, 128, 128, 128}));
}

TEST_F(SampleStreamTest, AnEmptyFileOrAnEmptyLastSegmentDoesNoHarm)
{
    CSampleStream empty = OpenFrames({});
    ResampleState slow{.step = 128};
    empty.Seek(5);
    EXPECT_EQ(Take(empty, unconverted, 4, true), Bytes());
    EXPECT_EQ(Take(empty, slow, 4, true), Bytes());

    CSampleStream stream = OpenFrames({1, 2, 3});
    stream.AddFill(0.035);
    stream.Open();
    stream.Seek(99);
    EXPECT_EQ(stream.ReadAll(), Bytes({3}));
}

TEST_F(SampleStreamTest, ConvertsTheRateTheSameInPiecesAsInOneGo)
{
    const Bytes frames = {10, 11, 12, 13, 14, 15, 16};
    for (const int64_t step : {46, 128, 278, 512, 2000})
    {
        for (const bool loop : {false, true})
        {
            Bytes expected;
            for (int64_t i = 0; i < 60 && (loop || i * step / 256 < 7); ++i)
                expected.push_back(frames[static_cast<size_t>(i * step / 256 % 7)]);

            CSampleStream stream = OpenFrames(frames);
            ResampleState state{.step = step};
            Bytes pieces;
            for (int piece = 0; piece < 20; ++piece)
                std::ranges::copy(Take(stream, state, 3, loop), std::back_inserter(pieces));
            EXPECT_EQ(pieces, expected) << step << " " << loop;
            EXPECT_TRUE(!loop || stream.GetPositionResampled(state) == 60) << step;
        }
    }
}

// The file is cut short under the open decoder, which cannot read what it found there before.
TEST_F(SampleStreamTest, AFailedReadDeliversOnlySilenceAndSaysSo)
{
    constexpr size_t kFrames = 20000;
    constexpr size_t kHeaderBytes = 44;
    CSampleStream stream = OpenFrames(Bytes(kFrames, 7));
    Bytes last(4, 9);
    stream.Seek(kFrames - 1);
    EXPECT_EQ(stream.Read(last, false), 1u);
    EXPECT_EQ(stream.Read(last, false), 0u);

    std::filesystem::resize_file(folder.Path("frames.wav"), kHeaderBytes + 15000);
    for (const int64_t step : {256, 512})
    {
        stream.Seek(0);
        ResampleState state{.step = step};
        Bytes buffer(16000, 9);
        EXPECT_EQ(stream.ReadResampled(state, buffer, false), std::nullopt) << step;
        EXPECT_EQ(std::ranges::count(buffer, 128), 16000) << step;
    }
}

TEST_F(SampleStreamTest, LongTracksDoNotWrapAround)
{
    CSampleStream stream = OpenFrames({1});
    stream.AddFill(400'000);
    stream.Open();
    ResampleState state{.step = 128};
    stream.SeekResampled(state, 70'000'001);
    EXPECT_EQ(stream.GetPosition(false), 35'000'000);
    EXPECT_NEAR(stream.GetLengthResampled(state), 80'000'000, 2);
}

TEST_F(SampleStreamTest, RefusesWhatItCannotPlay)
{
    const Bytes data(24, 1);
    for (const auto& [channels, bits, rate] : {std::tuple(0, 16, 8000), {3, 16, 8000}, {1, 24, 8000}, {1, 16, 0}})
    {
        folder.Write("a.wav", MakeWave(data, channels, bits, rate));
        EXPECT_THAT([] { Open("a"); }, Testing::ThrowsWith("refused")) << channels << " " << bits;
    }

    Bytes cut = MakeWave(data, 2, 16, 8000);
    cut.resize(cut.size() - 7);
    folder.Write("a.wav", cut);
    EXPECT_EQ(Open("a").GetLength(), 4);

    folder.Write("b", "MP3");
    EXPECT_THAT([] { Open("b"); }, Testing::ThrowsWith("Can't delete sample format"));

    Testing::CapturedLog log;
    EXPECT_THAT([] { Open("none"); }, Testing::ThrowsWith("refused"));
    EXPECT_THAT(log.Take(), testing::ContainsRegex("'none.ogg'.*'none.wav'.*'none'"));
}

// The library cannot set up a decoder for codebooks like these, and a second try at the seek would run on the tables
// of the first and divide by zero: the file stays silent.
TEST_F(SampleStreamTest, AVorbisFileWhoseDecoderCannotBeSetUpStaysSilentAfterASeek)
{
    folder.Run("sox -R -V1 -n -r 44100 -b 16 -c 2 s.wav synth 0.3 sine 440 sine 660 && oggenc -Q s.wav");
    Bytes file = folder.ReadBytes("s.ogg");
    ASSERT_NO_FATAL_FAILURE(OverfillFirstCodebook(file));
    folder.Write("overfull.ogg", file);

    CSampleStream stream = Open("overfull");
    EXPECT_TRUE(stream.ReadAll().empty());
    stream.Seek(30);
    EXPECT_TRUE(stream.ReadAll().empty());
}

// The library refuses such a file, and leaks a little of what it had gathered on the way; the leak check lists that
// leak among the libraries' own.
TEST_F(SampleStreamTest, AVorbisFileThatGoesOnWithAnotherKindOfStreamIsRefused)
{
    folder.Run("sox -R -V1 -n -r 8000 -b 16 -c 1 p.wav synth 0.01 sine 440 && oggenc -Q p.wav");
    Bytes file = folder.ReadBytes("p.ogg");
    AppendForeignStream(file);
    folder.Write("mixed.ogg", file);
    EXPECT_THAT([] { Open("mixed"); }, Testing::ThrowsWith("refused"));
}

TEST_F(SampleStreamTest, SurvivesDamagedFiles)
{
    folder.Run("sox -R -V1 -n -r 8000 -b 16 -c 1 p.wav synth 0.01 sine 440 && sox p.wav -e ima-adpcm a.wav && oggenc "
               "-Q p.wav");
    for (const char* name : {"p.wav", "a.wav", "p.ogg"})
    {
        Testing::ExpectSurvivesDamage(
            folder.ReadBytes(name),
            [&](std::span<const uint8_t> bytes) {
                std::filesystem::remove(folder.Path("damaged.ogg"));
                folder.Write("damaged.ogg", bytes);
                CSampleStream stream = Open("damaged");
                ResampleState state{.step = 100};
                stream.ReadAllResampled(state);
                stream.Seek(30);
                Take(stream, state, 1000, true);
            },
            200);
    }
}
