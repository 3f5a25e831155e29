#include "engine/locale/locale_manager.h"

#include "engine/core/log.h"
#include "tests/support/content_folder.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"

namespace Engine
{
namespace
{

using testing::HasSubstr;
using testing::Not;
using Testing::ThrowsWith;

constexpr std::string_view kTwoLanguages = R"(<locales active="DE">
  <external_docs><doc/></external_docs>
  <locale lang="EN">
    <strings count="-5">
      <string id="PLAY">Play</string>
      <string id="EMPTY"/>
      <string id="BOTH">Salt &amp;
 pepper</string>
    </strings>
    <fonts><font id="small" sprite="small_en" ascent="9"/></fonts>
  </locale>
  <locale lang="DE">
    <strings count="2000000000"><string id="PLAY">Öffnen</string><string id="EMPTY"/></strings>
    <fonts count="1">
      <font id="small" sprite="small_de" ascent=" +11px" height="14" chars="2000000000" kerning_pairs="-1"
            texture_padding_left="1" texture_padding_bottom="2" letter_padding_top="-3" letter_padding_right="x">
        <char symbol="Ö" bitmap_offset_x="4" bitmap_offset_y="-5" horz_advance="6"/>
        <char symbol="f"/>
        <kern_pair first="Ö" second="f" amount="-2"/>
      </font>
    </fonts>
  </locale>
  <fonts_strings><font_strings><font_string>ignored</font_string></font_strings></fonts_strings>
  <images><image><layer/></image></images>
</locales>)";

std::string InLocale(std::string_view content)
{
    return "<locales><locale lang='EN'>" + std::string(content) + "</locale></locales>";
}

std::string InFont(std::string_view content)
{
    return InLocale("<fonts><font id='f' sprite='s' ascent='1'>" + std::string(content) + "</font></fonts>");
}

class LocaleTest : public testing::Test
{
protected:
    LocaleTest() { CLog::Instance().Open(folder.Path("log.txt"), false); }
    ~LocaleTest() override { CLog::Instance().Open("", false); }

    void Load(std::string_view document, bool onlyActive = false)
    {
        folder.Write("xml/Locale.xml", document);
        locale.Load("xml/Locale.xml", onlyActive);
    }

    std::string ReadLog()
    {
        CLog::Instance().Close();
        return folder.ReadText("log.txt");
    }

    Testing::ContentFolder folder;
    CLocaleManager locale;
};

TEST_F(LocaleTest, SwitchesStringsAndFontsWithTheLanguage)
{
    Load(kTwoLanguages);
    EXPECT_EQ(locale.GetDefaultLanguage(), "DE");
    EXPECT_EQ(locale.FindStringOrThrow("PLAY"), "Öffnen");
    EXPECT_TRUE(locale.FindString("PLAY").wideText == u"Öffnen");
    EXPECT_EQ(locale.FindFont("small").sprite, "small_de");
    EXPECT_FALSE(locale.HasString("BOTH"));

    locale.SetActiveLocale("EN");
    locale.UnloadInactiveLocales();
    EXPECT_FALSE(locale.HasLocale("DE"));
    EXPECT_EQ(locale.FindStringOrThrow("BOTH"), "Salt &\n pepper");
    EXPECT_EQ(locale.FindStringOrThrow("EMPTY"), "");
    EXPECT_EQ(locale.FindFont("small").sprite, "small_en");
    EXPECT_THAT([&] { locale.FindString("play"); }, ThrowsWith("Can't find string for 'play'"));
    EXPECT_THAT([&] { locale.SetActiveLocale("en"); }, ThrowsWith("Can't find 'en' locale"));
    EXPECT_THAT(ReadLog(), HasSubstr("WARNING : String 'BOTH' not found in 'DE' locale"));
}

TEST_F(LocaleTest, ReadsFontDescriptions)
{
    Load(kTwoLanguages);
    const CLocaleFont& font = locale.FindFont("small");
    EXPECT_THAT((std::array{font.ascent, font.height}), testing::ElementsAre(11, 14));
    EXPECT_THAT(font.texturePadding, testing::FieldsAre(1, 0, 0, 2));
    EXPECT_THAT(font.letterPadding, testing::FieldsAre(0, -3, 0, 0));
    EXPECT_THAT(font.characters,
                testing::ElementsAre(testing::FieldsAre(u'Ö', 4, -5, 6), testing::FieldsAre(u'f', 0, 0, -1)));
    EXPECT_THAT(font.kerningPairs, testing::ElementsAre(testing::FieldsAre(u'Ö', u'f', -2)));

    locale.SetActiveLocale("EN");
    EXPECT_EQ(locale.FindFont("small").height, -1);
}

TEST_F(LocaleTest, SkipsOtherLanguagesWithoutValidatingThem)
{
    Load("<locales active='DE'><locale lang='EN'><fonts><font><char/></font></fonts></locale>"
         "<locale lang='DE'/></locales>",
         true);
    EXPECT_TRUE(locale.HasLocale("DE"));
    EXPECT_FALSE(locale.HasLocale("EN"));
}

TEST_F(LocaleTest, KeepsTextsOfAnyLength)
{
    const std::string text(100000, 'x');
    Load(InLocale("<strings><string id='LONG'>" + text + "</string></strings>"));
    locale.SetActiveLocale("EN");
    EXPECT_TRUE(locale.FindStringOrThrow("LONG") == text);
}

TEST_F(LocaleTest, RefusesFaultyDocumentsAndLoadsAGoodOneAfterwards)
{
    const std::pair<std::string, const char*> cases[] = {
        {"<locales><locale lang='EN'>", "Unable to parse locale file"},
        {"<locales><strings/></locales>", "Unable to parse 'strings' element in locale file"},
        {InLocale("<strings><string id='A'><b/></string></strings>"), "Unable to parse 'b' element"},
        {"<locales><locale/></locales>", "Unable to find attribute 'lang'"},
        {"<locales><locale lang=''/></locales>", "Attribute 'lang' is undefined"},
        {"<locales active='FR'/>", "Can't find 'FR' locale"},
        {InLocale("<strings><string id='B'/><string id='A'/><string id='B'/></strings>"),
         "Duplicate string ID found for 'EN' locale, ID = 'B'"},
        {InLocale("<fonts><font sprite='s'/></fonts>"), "Unable to find attribute 'ascent'"},
        {InFont("</font><font id='f' sprite='t' ascent='2'>"),
         "Duplicate font has been found for 'EN' locale, id = 'f'"},
        {InFont("<char symbol='ab'/>"), "Font symbol is invalid (id = 'f')"},
        {InFont("<char symbol='&#x1F600;'/>"), "Font symbol is invalid (id = 'f')"},
        {InFont("<kern_pair first='a' second='' amount='1'/>"), "Font kerning pair is invalid (id = 'f')"},
    };
    for (const auto& [document, message] : cases)
    {
        locale.UnloadAllLocales();
        EXPECT_THAT([&] { Load(document); }, ThrowsWith(message)) << document;
    }

    Load(kTwoLanguages);
    EXPECT_TRUE(locale.HasString("PLAY"));
    EXPECT_THAT([&] { locale.Load("none.xml", false); }, ThrowsWith("Can't open 'none.xml' for reading"));
}

TEST_F(LocaleTest, SurvivesDamagedDocuments)
{
    const std::vector<uint8_t> valid(kTwoLanguages.begin(), kTwoLanguages.end());
    Testing::ExpectSurvivesDamage(valid, [](std::span<const uint8_t> bytes) {
        CMemoryStream stream(bytes);
        CLocaleManager().LoadFromStream(stream, false);
    });
}

TEST_F(LocaleTest, FindsNothingWithoutAnActiveLocale)
{
    Load(InFont(""));
    EXPECT_FALSE(locale.HasString("PLAY"));
    EXPECT_EQ(locale.FindFontOrNull("f"), nullptr);
    EXPECT_THAT([&] { locale.FindString("PLAY"); }, ThrowsWith("Can't find string for 'PLAY'"));
    EXPECT_THAT([&] { locale.AddMissedCharacter("f", u'x', u"x"); }, ThrowsWith("Can't find font 'f'"));
}

TEST_F(LocaleTest, ReportsEachMissedCharacterOnceAndThenFails)
{
    Load(kTwoLanguages);
    EXPECT_NO_THROW(locale.ReportMissedCharacters());

    for (const char16_t character : {u'ß', u'a', u'ß'})
        locale.AddMissedCharacter("small", character, u"Maß");
    EXPECT_THAT([&] { locale.ReportMissedCharacters(); }, ThrowsWith("Some chars were missed."));

    const std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("[Font 'small' begin]"));
    EXPECT_THAT(log, HasSubstr("Characters : 'ßa'"));
    EXPECT_THAT(log.substr(log.find("Maß") + 1), Not(HasSubstr("Maß")));
    EXPECT_THAT(log, testing::EndsWith("[Missed Characters end]\n"));
}

} // namespace
} // namespace Engine
