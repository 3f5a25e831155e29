#include "engine/core/xml_file.h"
#include "tests/support/content_folder.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"

#include <limits>

using namespace Engine;
using Testing::ThrowsWith;

namespace
{

std::span<const uint8_t> BytesOf(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool Parse(CXMLFile& xml, std::string_view text)
{
    CMemoryStream stream(BytesOf(text));
    return xml.Parse(stream);
}

std::string Repeat(std::string_view text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace

TEST(Xml, BuildsTheTreeOfADocumentLongerThanAChunk)
{
    CXMLFile xml;
    ASSERT_TRUE(Parse(xml, "<r z='1' a='&lt;'>one<b n='1'/>" + Repeat("<B><c/></B>", 20000) + " two<b n='2'/></r>"));
    const CXMLNode& root = *xml.GetRoot();
    EXPECT_EQ(root.GetText(), "one two");
    EXPECT_EQ(root.GetAttributes().Find("a"), 1);
    EXPECT_EQ(root.GetAttributes().GetValueOrEmpty("a"), "<");
    EXPECT_THAT([&] { root.GetAttributes().Find("A"); }, ThrowsWith("Can't find attribute 'A'"));

    const CXMLNode* const second = root.FindNextChild("b", root.FindNextChild("b", &root));
    EXPECT_EQ(second->GetAttributes().GetIntOr("n", 0), 2);
    EXPECT_EQ(root.FindNextChild("b", second), nullptr);
}

TEST(Xml, RefusesWhatIsNotWellFormed)
{
    for (const std::string& text : {std::string("<a><b></a>"), std::string("<a>"), std::string("<a/><a/>"),
                                    Repeat("<a>", 50000) + Repeat("</a>", 50000)})
    {
        CXMLFile xml;
        EXPECT_FALSE(Parse(xml, text));
        EXPECT_EQ(xml.GetRoot(), nullptr);
    }

    const Testing::ContentFolder folder;
    CXMLFile xml;
    EXPECT_TRUE(Parse(xml, ""));
    EXPECT_THAT([&] { xml.Load("a.xml"); }, ThrowsWith("Can't open file 'a.xml'"));
    folder.Write("a.xml", "");
    EXPECT_THAT([&] { xml.Load("a.xml"); }, ThrowsWith("Can't parse xml file"));

    Testing::ExpectSurvivesDamage(BytesOf("<a b='1'>x<c d='&amp;'/></a>"), [&](std::span<const uint8_t> bytes) {
        folder.Write("a.xml", bytes);
        xml.Load("a.xml");
    });
}

TEST(Xml, AHandlersExceptionEndsTheParse)
{
    struct Handler : IXMLHandler
    {
        void OnStartElement(std::string_view, const CXMLAttrList& attributes) override { attributes.Find("id"); }
        void OnEndElement(std::string_view name) override { ended += name; }
        void OnCharacterData(std::string_view) override {}

        std::string ended;
    } handler;

    CMemoryStream stream(BytesOf("<r id=''><a id=''/><b/><c id=''/></r>"));
    EXPECT_THAT([&] { CXMLFile::Parse(stream, handler, 5); }, ThrowsWith("Can't find attribute 'id'"));
    EXPECT_EQ(handler.ended, "a");
}

TEST(Xml, TypedReadsTakeTheWholeValue)
{
    EXPECT_EQ(CXMLAttr("", "  +12").GetIntValue(), 12);
    EXPECT_EQ(CXMLAttr("", "-99999999999").GetIntValue(), INT32_MIN);
    for (const char* text : {"", " ", "12px", "12 ", "0x10", "1.0", "+-1"})
        EXPECT_THAT([&] { CXMLAttr("", text).GetIntValue(); }, ThrowsWith("as int value")) << text;

    const struct
    {
        const char* text;
        float value;
    } floats[] = {
        {" -.5e1", -5.0f},
        {"0x1.8p1", 3.0f},
        {"-0X10", -16.0f},
        {"1e400", std::numeric_limits<float>::infinity()},
        {"-1e99999", -std::numeric_limits<float>::infinity()},
        {"1e-400", 0.0f},
        {"INF", std::numeric_limits<float>::infinity()},
    };
    for (const auto& [text, value] : floats)
        EXPECT_EQ(CXMLAttr("", text).GetFloatValue(), value) << text;
    for (const char* text : {"", "1,5", "1f", "0x", "0x-1", "+-1", "--1"})
        EXPECT_THAT([&] { CXMLAttr("", text).GetFloatValue(); }, ThrowsWith("as float value")) << text;

    EXPECT_TRUE(CXMLAttr("", "oN").GetBoolValue());
    EXPECT_FALSE(CXMLAttr("", "FALSE").GetBoolValue());
    EXPECT_THAT([] { CXMLAttr("", "2").GetBoolValue(); }, ThrowsWith("Can't parse '2' as bool value"));
}
