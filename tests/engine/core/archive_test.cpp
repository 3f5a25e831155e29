#include "engine/core/archive.h"
#include "engine/core/depth_guard.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"

#include <numeric>

using namespace Engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Testing::ThrowsWith;

namespace
{

struct Record
{
    bool flag = true;
    std::array<uint16_t, 2> words = {0x0102, 0x0304};
    std::vector<CString> names = {"ab"};

    void Serialize(CArchive& archive)
    {
        const ScopedChunk outer(archive, FourCC("OUTR"), 1);
        archive.Serialize(flag, words);
        const ScopedChunk inner(archive, 0x2222, 2);
        archive.SerializeVector(names);
    }
};

// clang-format off
const std::vector<uint8_t> kRecordBytes = {
    'O', 'U', 'T', 'R',  1, 0, 0, 0,  24, 0, 0, 0,  1,  2, 1, 4, 3,
    0x22, 0x22, 0, 0,    2, 0, 0, 0,   7, 0, 0, 0,  1, 0, 0, 0,  2, 'a', 'b'};
// clang-format on

Record ReadRecord(std::span<const uint8_t> bytes)
{
    CMemoryStream stream(bytes);
    Record record{false, {}, {}};
    CArchive(stream, CArchive::Mode::Read).Serialize(record);
    return record;
}

int Recurse(int levels)
{
    const DepthGuard guard("Groups");
    return levels == 0 ? 0 : 1 + Recurse(levels - 1);
}

} // namespace

TEST(Archive, NestedChunksGetTheirSizes)
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    archive.Write(Record());
    EXPECT_THAT(stream.CopyBytes(), ElementsAreArray(kRecordBytes));
    EXPECT_THAT([&] { archive.EndChunk(); }, ThrowsWith("No opened chunks were found"));
}

TEST(Archive, ReadsARecordAndSurvivesItsDamage)
{
    const Record record = ReadRecord(kRecordBytes);
    EXPECT_TRUE(record.flag);
    EXPECT_THAT(record.words, ElementsAre(0x0102, 0x0304));
    EXPECT_THAT(record.names, ElementsAre("ab"));
    Testing::ExpectSurvivesDamage(kRecordBytes, ReadRecord);
}

TEST(Archive, AStringLengthTakesTheShortestPrefix)
{
    const std::pair<size_t, std::vector<uint8_t>> cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const auto& [length, prefix] : cases)
    {
        const std::string text(length, 'x');
        CMemoryStream stream;
        CArchive(stream, CArchive::Mode::Write).WriteString(text);
        EXPECT_TRUE(std::ranges::equal(stream.Bytes().first(stream.Size() - length), prefix)) << length;
        stream.Seek(0);
        EXPECT_EQ(CArchive(stream, CArchive::Mode::Read).ReadString(), text);
    }
}

TEST(Archive, ShortTransfersSayHowMuchMoved)
{
    const std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'};
    CMemoryStream stream(bytes);
    CArchive reader(stream, CArchive::Mode::Read);
    EXPECT_THAT([&] { reader.ReadString(); }, ThrowsWith("Cannot read 2147483647 bytes, 1 readed"));

    reader.SkipChunk({.size = 0xFFFFFFFC});
    EXPECT_THAT([&] { reader.ReadByte(); }, ThrowsWith("Cannot read 1 bytes, 0 readed"));
    EXPECT_THAT([&] { CArchive(stream, CArchive::Mode::Write).WriteInt32(1); },
                ThrowsWith("Cannot write 4 bytes, 0 writed"));
}

TEST(BufferedStream, GivesTheSameBytesAsItsSource)
{
    std::vector<uint8_t> bytes(100);
    std::iota(bytes.begin(), bytes.end(), 0);
    CMemoryStream plain(bytes);
    CMemoryStream source(bytes);
    CBufferedStream buffered(source, 8);

    const std::pair<int, int> skipsAndReads[] = {{0, 3}, {-2, 3}, {0, 20}, {-4, 2}, {5, 8}, {-30, 1}, {85, 20}, {0, 1}};
    for (const auto& [skip, count] : skipsAndReads)
    {
        std::vector<uint8_t> expected(count);
        std::vector<uint8_t> actual(count);
        plain.Skip(skip);
        buffered.Skip(skip);
        EXPECT_EQ(buffered.Read(actual.data(), count), plain.Read(expected.data(), count));
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(buffered.BytesLeft(), plain.BytesLeft());
    }
}

TEST(DepthGuard, StopsRunawayRecursionAndRecovers)
{
    EXPECT_THAT([] { Recurse(100000); }, ThrowsWith("Groups nested too deeply"));
    EXPECT_EQ(Recurse(100), 100);
}
