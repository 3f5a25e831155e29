#include "tools/content/glyph_painter.h"
#include "tools/content/sprite_sheet.h"
#include "tools/content/stages.h"
#include "tools/content/story/story_compiler.h"

#include <sstream>

namespace Content
{
namespace
{

constexpr char kLanguage[] = "EN";

using Characters = std::set<char16_t>;

void AddString(Element string, Engine::CString text, std::map<std::string, Element>& strings)
{
    const std::string id = string.Text("id");
    if (strings.contains(id))
        string.Fail("is already given at %s", strings[id].origin);

    text.ReplaceAll("\\n", "\n");
    string.children.push_back({.text = text.c_str()});
    strings[id] = std::move(string);
}

/// A line is `ID = text`, with "\n" for a line break, or a comment behind '#'.
void ReadStrings(const std::filesystem::path& file, std::map<std::string, Element>& strings)
{
    std::istringstream lines(ReadFile(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        if (line.empty() || line.starts_with('#'))
            continue;

        constexpr std::string_view kSeparator = " = ";
        const size_t separator = line.find(kSeparator);
        const std::string id = line.substr(0, line.find(' '));
        Element string{
            .tag = "string", .attributes = {{"id", id}}, .origin = fmt::format("{}:{}", file.string(), number)};
        if (separator == std::string::npos)
            string.Fail("is not of the form 'ID = text'");
        AddString(std::move(string), line.substr(separator + kSeparator.size()), strings);
    }
}

/// All that a player can type into a name, and whatever else the texts use.
Characters CharactersFor(const Element& strings)
{
    Characters characters;
    for (const auto& [first, last] : {std::pair{u' ', u'~'}, std::pair{u'\u00A0', u'\u00FF'}})
        for (char16_t character = first; character <= last; ++character)
            characters.insert(character);
    for (const Element& string : strings.children)
        for (const char16_t character : Engine::ToWide(string.children.front().text))
            if (character > u' ')
                characters.insert(character);
    return characters;
}

/// Adds the glyphs to the sheet and returns the description that goes with them.
Element BuildFont(const Element& font, const Characters& characters, SpriteSheet& sheet)
{
    const GlyphPainter painter(font);
    Element description{.tag = "font",
                        .attributes = {{"id", font.Text("id")},
                                       {"sprite", font.Text("id")},
                                       {"ascent", std::to_string(painter.Ascent())},
                                       {"height", std::to_string(painter.LineHeight())}}};

    std::vector<Picture> frames;
    for (const char16_t character : characters)
    {
        Glyph glyph = painter.Paint(character);
        frames.push_back(std::move(glyph.picture));
        description.children.push_back({.tag = "char",
                                        .attributes = {{"symbol", Engine::FromWide({&character, 1}).c_str()},
                                                       {"bitmap_offset_x", std::to_string(glyph.offsetX)},
                                                       {"bitmap_offset_y", std::to_string(glyph.offsetY)},
                                                       {"horz_advance", std::to_string(glyph.advance)}}});
    }
    sheet.Add(font.Text("id"), std::move(frames), font);
    return description;
}

Products MakeLocale(const Element& strings, const Element& sheets)
{
    const Characters characters = CharactersFor(strings);
    Products products;
    Element fonts{.tag = "fonts"};
    for (const Element& sheetSource : sheets.children)
    {
        SpriteSheet sheet;
        for (const Element& font : sheetSource.children)
            fonts.children.push_back(BuildFont(font, characters, sheet));
        products.push_back({.name = sheetSource.Text("file"), .bytes = sheet.ToBytes(), .localised = true});
    }

    const Element locale{.tag = "locale", .attributes = {{"lang", kLanguage}}, .children = {strings, fonts}};
    const Element root{.tag = "locales", .attributes = {{"active", kLanguage}}, .children = {locale}};
    products.push_back(TextProduct("xml/Locale.xml", root.ToXml()));
    return products;
}

} // namespace

Jobs PlanLocale(const Sources& sources)
{
    std::map<std::string, Element> stringsById;
    for (const std::string& name : sources.List("text", ".txt"))
        ReadStrings(sources.PathOf(name), stringsById);
    for (const CompiledStory& story : CompileStories(sources))
        for (const auto& [id, text] : story.texts)
            AddString({.tag = "string", .attributes = {{"id", id}}, .origin = "a story"}, text, stringsById);

    Element strings{.tag = "strings"};
    for (auto& entry : stringsById)
        strings.children.push_back(std::move(entry.second));

    const auto fonts = sources.Open("text/fonts.xml");
    return {{"text", strings.ToXml() + fonts->Fingerprint(), [=] { return MakeLocale(strings, fonts->root); }}};
}

} // namespace Content
