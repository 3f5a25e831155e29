#include "engine/core/color.h"
#include "engine/core/stream.h"
#include "engine/reflection/settings.h"
#include "tests/support/matchers.h"

#include <limits>

namespace Engine
{
namespace
{

using Testing::ThrowsWith;

CSettings Load(std::string_view xml)
{
    CMemoryStream stream(std::vector<uint8_t>(xml.begin(), xml.end()));
    CSettings settings;
    settings.LoadFromXML(stream);
    return settings;
}

TEST(Settings, TheTextDecidesTheType)
{
    const CSettings settings =
        Load(R"(<game><values count=" -12x" time="2.5e1" both="1.5, 2" mask="0xFf00aB01" bare="0x"
                                         tint="255, 0, 51, 102" grey="0,255,51" word="on" hex=" 0x1.8p1s"
                                         huge="-1.5e400" haze="0x1.8p1, 0.5" long="0x123456789"
                                         plus=" +7x" signs="+-5"/><more late="1"/></game>)");
    EXPECT_EQ(settings.GetInt("count"), -12);
    EXPECT_EQ(settings.GetInt("word"), 0);
    EXPECT_EQ(settings.GetInt("plus"), 7);
    EXPECT_EQ(settings.GetInt("signs"), 0);
    EXPECT_EQ(settings.GetFloat("time"), 25.0f);
    EXPECT_EQ(settings.GetFloat("both"), 1.5f);
    EXPECT_EQ(settings.GetFloat("hex"), 3.0f);
    EXPECT_EQ(settings.GetFloat("huge"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(settings.GetFloat("haze"), 3.0f);
    EXPECT_EQ(settings.Get<unsigned>("mask"), 0xFF00AB01u);
    EXPECT_EQ(settings.Get<unsigned>("bare"), 0u);
    EXPECT_EQ(settings.Get<unsigned>("long"), 0x23456789u);
    EXPECT_EQ(settings.Get<CColor>("tint"), (CColor{1.0f, 0.0f, 0.2f, 0.4f}));
    EXPECT_EQ(settings.Get<CColor>("grey"), (CColor{0.0f, 1.0f, 0.2f, 0.2f}));

    EXPECT_THAT([&] { settings.GetFloat("count"); }, ThrowsWith("Unable to convert"));
    EXPECT_THAT([&] { settings.Get("late"); }, ThrowsWith("Can't find setting named 'late'"));
    EXPECT_EQ(settings.GetOr("Count", 5), 5);
}

TEST(Settings, RefusesFilesWithoutValues)
{
    for (const char* xml : {"", "<game/>", "<game><values a='1'/>"})
        EXPECT_THAT([&] { Load(xml); }, ThrowsWith("Can't parse xml file")) << xml;
    EXPECT_THAT([] { CSettings().LoadFromXML("xml/none.xml"); }, ThrowsWith("Can't open file 'xml/none.xml'"));
}

} // namespace
} // namespace Engine
