#include "tests/sdk/spr/loaded_set.h"
#include "tests/support/matchers.h"
#include "tests/support/temp_folder.h"
#include "tools/content/content_build.h"
#include "tools/content/glyph_painter.h"
#include "tools/content/place_compiler.h"

using namespace Content;
using Testing::ThrowsWith;

namespace
{

class ContentBuildTest : public testing::Test
{
protected:
    ContentBuildTest() { folder.Write("sources/text/fonts.xml", "<fonts/>"); }

    void WritePlace(std::string_view layers)
    {
        folder.Write("sources/place/room.svg", fmt::format("<svg width='200' height='100'>\n{}</svg>", layers));
    }

    Products Build() { return BuildContent(Sources(folder.Path("sources")), ProductCache(folder.Path("cache"), {})); }

    std::vector<uint8_t> Build(std::string_view name)
    {
        const Products products = Build();
        const auto product = std::ranges::find(products, name, &Product::name);
        return product == products.end() ? std::vector<uint8_t>() : product->bytes;
    }

    Testing::TempFolder folder;
};

} // namespace

TEST(ContentLibrary, ExpandsTemplatesLoopsAndArithmetic)
{
    const Document document(Element::Parse(R"(<a>
        <d:template id="row" gap="${x * 2}"><row at="${x + gap}"><d:content/></row></d:template>
        <d:for each="name x" in="one 1; two -2.5"><d:if test="index != 5">
          <d:insert template="row" x="${x}">${name}</d:insert>
        </d:if></d:for></a>)",
                                           "test.xml"),
                            Library());
    EXPECT_EQ(document.root.ToXml(), R"(<a><row at="3">one</row><row at="-7.5">two</row></a>)");
}

TEST_F(ContentBuildTest, AnObjectLiesWhereItsArtIs)
{
    WritePlace("<g id='items' transform='translate(100 0)'>"
               "<rect id='key' x='10' y='20' width='30' height='40' p:weight='3'/></g>");
    Authoring::CPlaceWriter place(Build("place/room.place"));
    const PlaceSDK::CPlaceObject& key = place.Object("key");
    EXPECT_EQ(key.GetTransform().GetBounds(), Engine::CRectF(110, 20, 140, 60));
    EXPECT_EQ(key.GetProperties().Get<int>("weight"), 3);
}

TEST_F(ContentBuildTest, AScaledPictureIsStoredSmallerAndDrawnOverItsBox)
{
    WritePlace("<g id='bg'><rect id='shade' width='200' height='100' opacity='0.5' d:box='0 0 200 100' "
               "d:scale='0.25' d:mask='hull'/></g>");
    Authoring::CPlaceWriter place(Build("place/room.place"));
    const PlaceSDK::CPlaceObject& shade = place.Object("shade");
    EXPECT_EQ(shade.GetTransform().GetBounds(), Engine::CRectF(0, 0, 200, 100));

    const Testing::LoadedSet sprites(Build("spr/place/room.spr"));
    const SprSDK::CSpriteFrame& frame = sprites.FindSprite("shade")->frames.at(0);
    EXPECT_EQ(std::pair(frame.width, frame.height), std::pair(50, 25));
}

TEST(GlyphPainter, LiningFiguresStandAsTallAsCapitals)
{
    const auto height = [](char16_t character, std::string_view figures) {
        const Element font = Element::Parse(
            fmt::format("<font families='EB Garamond 12;Liberation Serif' size='40' figures='{}'/>", figures), "f.xml");
        return GlyphPainter(font).Paint(character).picture.height;
    };
    EXPECT_LT(height(u'0', ""), height(u'H', "")) << "the font's own figures are old style";
    EXPECT_EQ(height(u'0', "lining"), height(u'H', "lining"));
    EXPECT_EQ(height(u'o', "lining"), height(u'o', ""));
}

TEST_F(ContentBuildTest, AChangeInTheLibraryRemakesWhatUsesIt)
{
    WritePlace("<g id='items'><use id='key' href='#key'/></g>");
    folder.Write("sources/library/props.svg", "<svg><defs><circle id='key' r='20'/></defs></svg>");
    const std::vector<uint8_t> first = Build("spr/place/room.spr");
    EXPECT_EQ(Build("spr/place/room.spr"), first);

    folder.Write("sources/library/props.svg", "<svg><defs><circle id='key' r='20' fill='red'/></defs></svg>");
    EXPECT_NE(Build("spr/place/room.spr"), first);
}

TEST_F(ContentBuildTest, AnErrorNamesTheFileAndTheObject)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='a'><use id='key' href='#nothing'/></g>", "room.svg:2: <use> 'key': '#nothing' is defined neither"},
        {"<g id='a'><d:area id='exit' width='9'/></g>", "room.svg:2: <d:area> 'exit': needs the attribute 'height'"},
        {"<g id='a'><circle id='far' cx='900' r='5'/></g>", "room.svg:2: <circle> 'far': shows nothing"},
        {"<g id='a'><d:point id='p' x='${1 +}'/></g>", "room.svg:2: <d:point> 'p': cannot work out '1 +'"},
        {"<g id='a'><rect id='s' width='9' height='9' d:scale='0.5'/></g>",
         "<rect> 's': needs a d:box for its d:scale"},
        {"<g id='a'><rect id='s' width='9' height='9' d:box='own' d:scale='2'/></g>", "'s': has a d:scale outside"},
        {"<g id='a'>\n</b>", "room.svg:3: mismatched tag"},
    };
    for (const auto& [layers, message] : cases)
    {
        WritePlace(layers);
        EXPECT_THAT([&] { Build(); }, ThrowsWith(message));
    }
}
