#include "engine/core/format.h"
#include "engine/core/string_reading.h"
#include "tests/support/matchers.h"

#include <map>

using namespace Engine;

TEST(String, WritingToACopyLeavesTheOtherAlone)
{
    const CString first = "Gilded";
    CString lower = first;
    CString longer = first;
    EXPECT_EQ(lower.CStr(), first.CStr());

    lower.MakeLower();
    longer += " Frames";
    EXPECT_EQ(first, "Gilded");
    EXPECT_EQ(lower, "gilded");
    EXPECT_EQ(longer, "Gilded Frames");
}

TEST(String, GrowsThroughEveryPoolOntoTheHeapByAppendingItself)
{
    CString text = "ab";
    std::string expected = "ab";
    for (int round = 0; round < 7; ++round)
    {
        text += text;
        expected += expected;
        ASSERT_EQ(text, expected);
    }
}

TEST(String, EditsStayInsideTheText)
{
    CString text = "aaa";
    EXPECT_EQ(text.ReplaceAll("a", "aa"), 3);
    EXPECT_EQ(text.ReplaceAll("", "x"), 0);
    EXPECT_EQ(text.Insert(99, ".pak"), 10);
    text.Delete(-3, 4);
    EXPECT_EQ(text, "aa.pak");
    EXPECT_EQ(text.Mid(text.FindLastDot(), 99), ".pak");
    EXPECT_EQ(text.FindChar('a', 6), -1);
    text.Delete(0, 99);
    EXPECT_EQ(text.CStr(), nullptr);
}

TEST(String, ReadsLinesEndedByEitherBreakOrBoth)
{
    // "one" CR LF "two" CR "three" LF LF "four" LF CR "five": 5 + 4 + 6 + 1 + 5 + 1 + 4 characters.
    const CString text = "one\r\ntwo\rthree\n\nfour\n\rfive";
    const std::pair<const char*, int> lines[] = {{"one", 5},   {"two", 9}, {"three", 15}, {"", 16},
                                                 {"four", 21}, {"", 22},   {"five", 26},  {"", 26}};
    int position = 0;
    for (const auto& [line, next] : lines)
    {
        EXPECT_EQ(ReadLine(text, position), line) << next;
        EXPECT_EQ(position, next);
    }

    position = 0;
    EXPECT_EQ(ReadLine(CString(), position), "");
    EXPECT_EQ(position, 0);
    EXPECT_EQ(ReadLine(CWString(u"x\r\ny"), position).AsView(), u"x");
    EXPECT_EQ(position, 3);
}

TEST(String, TakesTheTextUpToTheNextColon)
{
    const CString name = "place/hall.place:props:lamp";
    const std::pair<int, const char*> cases[] = {{0, "place/hall.place"}, {17, "props"}, {23, "lamp"}, {27, ""}};
    for (const auto& [start, expected] : cases)
        EXPECT_EQ(MidToColon(name, start), expected) << start;
    EXPECT_EQ(MidToColon(CString(), 0), "");
}

TEST(String, TheNilStringIsANullPointerToTheCStringComparisons)
{
    const CString nil = "";
    EXPECT_TRUE(nil.EqualsCStr(nullptr));
    EXPECT_EQ(nil.CompareCStr(""), -1);
    EXPECT_LT(nil, CString("a"));
    EXPECT_LT(CString("z"), CString("\xC3\xA9"));
    EXPECT_EQ(FormatString("[%s|%s|%05.1f|%x]", nil, nil.CStr(), 2.5f, 255), "[||002.5|ff]");
}

TEST(String, ATextThatHoldsANulIsComparedAndSearchedWhole)
{
    // Text read from a file may hold a NUL. Order, equality and search all take what follows it too, so that a map
    // keeps apart exactly the names that == keeps apart, and a name with a NUL is never taken for a shorter one.
    using namespace std::string_view_literals;
    const std::tuple<std::string_view, std::string_view, std::strong_ordering> orders[] = {
        {"a.spr", "a.spr\0x"sv, std::strong_ordering::less},  {"a\0b"sv, "a\0c"sv, std::strong_ordering::less},
        {"a\0z"sv, "a\x01", std::strong_ordering::less},      {"a\0b"sv, "a\0b"sv, std::strong_ordering::equal},
        {"\xC3\0"sv, "a\0"sv, std::strong_ordering::greater},
    };
    for (const auto& [first, second, order] : orders)
    {
        const CString one(first);
        const CString other(second);
        EXPECT_EQ(one <=> other, order) << testing::PrintToString(first);
        EXPECT_EQ(one == other, order == 0) << testing::PrintToString(first);
        const std::map<CString, int> map = {{one, 1}, {other, 2}};
        EXPECT_EQ(map.size(), order == 0 ? 1u : 2u) << testing::PrintToString(first);
        EXPECT_EQ(map.at(one), 1) << testing::PrintToString(first);
    }

    CString text("a\0b"sv);
    EXPECT_EQ(text.Find("b"), 2);
    EXPECT_EQ(CString("ab\0ab"sv).Find("ab\0a"sv), 0);
    EXPECT_EQ(text.CompareCStr("a"), 1);
    EXPECT_FALSE(text.EqualsCStr("a"));
    EXPECT_EQ(text.ReplaceAll("b", "c"), 1);
    EXPECT_EQ(text, "a\0c"sv);
}

TEST(String, ConvertsBetweenUtf8AndWide)
{
    EXPECT_EQ(ToWide("a\xC3\xA9\xE2\x82\xAC").AsView(), u"a\u00E9\u20AC");
    EXPECT_EQ(ToWide("\xF0\x9F\x98\x80").AsView(), u"\uF600");
    EXPECT_EQ(ToWide("\x80z\xE2\x82").AsView(), u"\u0080z");
    EXPECT_EQ(FromWide(u"a\u00E9\u20AC"), "a\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(FromWide(u"\U0001F600"), "\xED\xA0\xBD\xED\xB8\x80");
}

TEST(String, ParsesASignedIntegerOrLeavesThePosition)
{
    int position = 0;
    int32_t value = 0;
    EXPECT_FALSE(ParseSignedInt("-x", position, value));
    EXPECT_TRUE(ParseSignedInt("-42,", position, value));
    EXPECT_EQ(std::pair(position, value), std::pair(3, -42));
}

TEST(FormatString, PrintsATextUpToItsFirstNul)
{
    // A name read from a file may hold a NUL; shown or logged, the rest of the message must survive it.
    using namespace std::string_view_literals;
    EXPECT_EQ(FormatString("Can't find '%s' here", CString("a.spr\0x"sv)), "Can't find 'a.spr' here");
    EXPECT_EQ(FormatString("[%s|%s]", "a\0b"sv, std::string("\0b"sv)), "[a|]");
    EXPECT_EQ(FillText("Hello, %s!", {"Ann\0x"sv}), "Hello, Ann!");
}

TEST(FillText, FillsOnlyTheExpectedPlaceholders)
{
    EXPECT_EQ(FillText("%s has %i of %d (100%%)", {CString("Ann %s"), 3, 12}), "Ann %s has 3 of 12 (100%)");
    EXPECT_EQ(FillText("%n %s %d %d %", {7}), "%n %s 7 %d %");
}
