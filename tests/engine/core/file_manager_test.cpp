#include "engine/core/archive.h"
#include "engine/core/pak_format.h"
#include "engine/core/path.h"
#include "tests/support/captured_log.h"
#include "tests/support/content_folder.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"
#include "tools/authoring/package/package_writer.h"

#include <cstring>
#include <numeric>

using namespace Engine;
using Authoring::CPackageWriter;
using testing::HasSubstr;

namespace
{

class FileManagerTest : public testing::Test
{
protected:
    static std::string Read(std::string_view name)
    {
        CFile file;
        if (!file.Open(name))
            return "(missing)";
        const std::vector<uint8_t> bytes = file.ReadToEnd();
        return {bytes.begin(), bytes.end()};
    }

    static std::vector<uint8_t> PackageOf(std::string_view text, Authoring::PackageOptions options = {})
    {
        CPackageWriter writer(options);
        writer.Add("a.txt", text);
        return writer.ToBytes();
    }

    Testing::ContentFolder folder;
    Testing::TempFolder elsewhere;
    CFileManager& files = CFileManager::Instance();
};

} // namespace

TEST_F(FileManagerTest, LooseFilesAndEveryKindOfPackageGiveTheSameBytes)
{
    std::string everyByte(256, 0);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    folder.Write("Xml/Game.xml", everyByte + "secret");
    folder.Write("z-empty", "");

    const auto expectContent = [&] {
        EXPECT_EQ(Read("XML\\game.XML"), everyByte + "secret");
        EXPECT_EQ(Read("z-empty"), "");
        EXPECT_EQ(Read("xml"), "(missing)");

        CFile file;
        file.OpenOrThrow("xml/game.xml");
        file.Seek(259);
        EXPECT_EQ(file.ReadToEnd(), std::vector<uint8_t>({'r', 'e', 't'}));
    };
    expectContent();

    for (const auto& [scramble, substitute] : {std::pair(false, false), {true, false}, {false, true}, {true, true}})
    {
        CPackageWriter writer({scramble, substitute});
        writer.AddFolder(folder.Path());
        writer.Save(elsewhere.Path("Game.pak"));
        EXPECT_EQ(elsewhere.ReadText("Game.pak").find("Game.xml") == std::string::npos, scramble);
        EXPECT_EQ(elsewhere.ReadText("Game.pak").find("secret") == std::string::npos, substitute);

        files.Reset();
        ASSERT_TRUE(files.AddPakFile(elsewhere.Path("game.PAK")));
        expectContent();
        // The memory of the pages that were read goes back to the system, not the bytes.
        files.ReleaseResidentPages();
        expectContent();
    }
}

TEST_F(FileManagerTest, APackageHasItsDocumentedLayout)
{
    const std::string header("QPAK\0\0\1\0\0\0\0\0\1\0\0\0", 16);
    const std::string entry = "a.txt" + std::string(60, 0) + std::string("\x59\0\0\0\2\0\0\0", 8);
    EXPECT_THAT(PackageOf("hi"), testing::ElementsAreArray(header + entry + "hi"));

    CPackageWriter writer;
    writer.Add("a/b", "");
    EXPECT_THAT([&] { writer.Add("A\\B", ""); }, Testing::ThrowsWith("duplicated"));
    EXPECT_THAT([&] { writer.Add(std::string(65, 'x'), ""); }, Testing::ThrowsWith("1 to 64"));
}

TEST_F(FileManagerTest, SearchesPackagesInOrderAndThenTheNewestFolder)
{
    folder.Write("a.txt", "old folder");
    elsewhere.Write("de/a.txt", "new folder");
    files.AddFolder(elsewhere.Path("de"));
    EXPECT_EQ(Read("a.txt"), "new folder");

    files.SetAllowLooseFiles(false);
    EXPECT_EQ(Read("a.txt"), "(missing)");
    files.SetAllowLooseFiles(true);

    files.AddPakFile(elsewhere.Write("1.pak", PackageOf("first")));
    files.AddPakFile(elsewhere.Write("2.pak", PackageOf("second")));
    EXPECT_EQ(Read("a.txt"), "first");
    files.AddPakFile(elsewhere.Write("3.pak", PackageOf("in front")), 0);
    EXPECT_EQ(Read("a.txt"), "in front");
}

TEST_F(FileManagerTest, ANameCannotLeaveItsFolder)
{
    const std::string outside = elsewhere.Write("private.txt", "private");
    elsewhere.Write("data/sub/public.txt", "public");
    files.AddFolder(elsewhere.Path("data"));

    EXPECT_EQ(Read("sub/../sub/./public.txt"), "public");
    for (const char* name : {"../private.txt", "sub\\..\\..\\private.txt", "/sub/public.txt", outside.c_str()})
        EXPECT_EQ(Read(name), "(missing)") << name;
}

TEST_F(FileManagerTest, SaysWhyAPackageIsRefused)
{
    const struct
    {
        size_t offset;
        size_t count;
        uint8_t value;
        const char* message;
    } cases[] = {
        {0, 1, 'X', "Reading header : Wrong pak file ID"},
        {15, 1, 0x80, "Reading header : Invalid number of files"},
        {15, 1, 0x7F, "Corrupted file index!"},
        {16, 65, 'x', "Corrupted file index!"},
        {81, 1, 88, "Corrupted file index!"},
        {81, 1, 92, "Corrupted file index!"},
    };
    Testing::CapturedLog log;
    for (const auto& damage : cases)
    {
        std::vector<uint8_t> package = PackageOf("hi");
        std::fill_n(&package[damage.offset], damage.count, damage.value);
        EXPECT_FALSE(files.AddPakFile(elsewhere.Write("bad.pak", package))) << damage.offset;
        EXPECT_THAT(log.Take(), HasSubstr(damage.message));
    }
    EXPECT_FALSE(files.AddPakFile(elsewhere.Path("none.pak")));
    EXPECT_THAT(log.Take(), HasSubstr("none.pak' : Can't open file"));
}

TEST_F(FileManagerTest, AnEntryTooLongForItsPackageSpoilsOnlyItself)
{
    constexpr size_t kIndexStart = 16;
    constexpr size_t kSizeInEntry = 69;
    for (const bool substituted : {false, true})
    {
        CPackageWriter writer({.substituteEntries = substituted});
        writer.Add("a.txt", "first");
        writer.Add("b.txt", "second");
        std::vector<uint8_t> package = writer.ToBytes();
        const std::string_view bytes(reinterpret_cast<const char*>(package.data()), package.size());
        const size_t entry = bytes.find("b.txt");
        ASSERT_EQ((entry - kIndexStart) % PakEntry::kStoredSize, 0u);
        uint32_t offset = 0;
        std::memcpy(&offset, &package[entry + PakEntry::kMaxNameLength + 1], sizeof offset);

        for (const uint32_t size : {static_cast<uint32_t>(package.size() - offset + 1), UINT32_MAX})
        {
            std::memcpy(&package[entry + kSizeInEntry], &size, sizeof size);
            files.Reset();
            ASSERT_TRUE(files.AddPakFile(elsewhere.Write("long.pak", package))) << substituted;
            EXPECT_EQ(Read("a.txt"), "first");

            CFile file;
            const std::string message = fmt::format("Requested size is invalid ({} < {})", package.size() - offset,
                                                    std::min<uint32_t>(size, INT32_MAX));
            EXPECT_THAT([&] { file.Open("b.txt"); }, Testing::ThrowsWith(message)) << substituted;
            EXPECT_FALSE(file.IsOpen());
        }
    }
}

TEST_F(FileManagerTest, SurvivesDamagedPackages)
{
    Testing::ExpectSurvivesDamage(PackageOf("some text"), [&](std::span<const uint8_t> bytes) {
        files.Reset();
        if (!files.AddPakFile(elsewhere.Write("damaged.pak", bytes)))
            throw CException("refused");
        Read("a.txt");
    });
}

TEST(InFile, StaysInsideItsRangeOfASharedSource)
{
    std::vector<uint8_t> bytes(100);
    std::iota(bytes.begin(), bytes.end(), 0);
    CMemoryStream source(std::move(bytes));
    EXPECT_THAT([&] { CInFile(source, 20, 90); }, Testing::ThrowsWith("Requested size is invalid (10 < 20)"));

    CInFile range(source, 20, 30);
    range.Seek(18);
    CInFile rest(source, -1, 97);
    uint8_t buffer[50];
    EXPECT_EQ(range.Read(buffer, 50), 2);
    EXPECT_EQ(buffer[0], 48);
    EXPECT_EQ(rest.ReadToEnd(), std::vector<uint8_t>({97, 98, 99}));
    range.Seek(-99, SeekOrigin::Current);
    EXPECT_EQ(range.Tell(), 0);
}

TEST(Path, CombinesAndAddsSuffixes)
{
    EXPECT_EQ(CombinePath("a\\..\\b", ""), "a\\..\\b");
    EXPECT_EQ(CombinePath("..\\spr/./a.spr", "data/place/"), "data/spr/a.spr");
    EXPECT_EQ(CombinePath("a", "../data"), "../data/a");
    EXPECT_EQ(CombinePath("\\a", "data"), "a");

    EXPECT_EQ(AddNameSuffix("spr/logo.old.png", "de"), "spr/logo.old_de.png");
    EXPECT_EQ(AddNameSuffix("data.en\\logo", "de"), "data.en\\logo_de");
    EXPECT_EQ(AddNameSuffix("logo.png", ""), "logo.png");
}
