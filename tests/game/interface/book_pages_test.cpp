#include "engine/core/archive.h"
#include "engine/locale/locale_manager.h"
#include "engine/reflection/property_values.h"
#include "game/interface/notebook_pages.h"
#include "game/interface/strategy_guide.h"
#include "tests/game/common/screen_fixture.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"

#include <set>

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace
{
class BookPagesTest : public ScreenTest
{
protected:
    BookPagesTest()
    {
        folder.Write("locale.xml", "<locales active='EN'><locale lang='EN'><strings><string id='NOTE'>A note</string>"
                                   "</strings></locale></locales>");
        locale.Load("locale.xml", true);
    }

    Authoring::GroupBuilder AddSheet(std::string_view layer, std::string_view name)
    {
        const Authoring::GroupBuilder sheet = place.Layer(layer).Group(name);
        sheet.Region("text").Box(10, 20, 100, 40).Property("Text", LocaleStringRef{"NOTE"});
        return sheet;
    }

    /// Two sheets of history for each of two chapters, and a spell for each.
    CPlaceFile& LoadNotebook()
    {
        place.Layer("dlg");
        for (const char* chapter : {"1", "2"})
        {
            AddSheet("hystory", std::string("left") + chapter).Region("sketch");
            AddSheet("hystory", std::string("right") + chapter);
            place.Layer("hystory").Point(std::string("chapter") + chapter, 0, 0);
        }
        for (const char* name : {"sheet", "first", "second"})
            AddSheet("spells", name).Region(name);
        AddSheet("spells_non_ce", "sheet");
        return LoadPlace();
    }

    std::unique_ptr<NoteBookPages> MakeNotebook(CPlaceFile& file, bool collectorsEdition = true) const
    {
        auto pages = std::make_unique<NoteBookPages>(&file, locale, collectorsEdition);
        pages->AddPagesOfPlace();
        return pages;
    }

    static bool AllFinished(int) { return true; }

    static std::vector<std::string> SheetsOf(NoteBookPage& page)
    {
        std::vector<std::string> names;
        for (int index = 0; index < page.GetEntryCount(); ++index)
            names.emplace_back(page.GetEntry(index)->GetName().c_str());
        return names;
    }

    CLocaleManager locale;
};

TEST_F(BookPagesTest, AChapterInheritsTheHistoryAndTheSpellsBeforeIt)
{
    CPlaceFile& file = LoadNotebook();
    const auto first = MakeNotebook(file);
    first->FillChapter(0, false, AllFinished);
    EXPECT_THAT(SheetsOf(*first->GetPage(0)), ElementsAre("left1", "right1"));
    const NoteBookEntry& sheet = *first->GetPage(0)->GetEntry(0);
    ASSERT_EQ(sheet.texts.size(), 1u);
    EXPECT_EQ(sheet.texts[0].text, "A note");
    EXPECT_EQ(sheet.texts[0].box, CRect(10, 20, 110, 60));
    EXPECT_EQ(sheet.objects.size(), 1u);

    // The spell of the chapter at position p is the layer's object p + 1, and it is there once that chapter is done.
    struct Row
    {
        int position;
        std::set<int> finished;
        std::vector<std::string> spells;
    };
    const Row rows[] = {
        {0, {0, 1, 2}, {}}, {1, {0, 1, 2}, {"first"}}, {5, {0, 1, 2}, {"first", "second"}},
        {5, {}, {}},        {5, {1}, {"second"}},      {1, {1}, {}},
    };
    for (const Row& row : rows)
    {
        const auto standard = MakeNotebook(file, false);
        EXPECT_EQ(standard->FindPage("spells"), nullptr);
        const NoteBookEntry* spellSheet = standard->GetPage(1)->AddEntry("sheet");
        standard->FillChapter(row.position, true, [&](int done) { return row.finished.contains(done); });
        std::vector<std::string> spells;
        for (const CPlaceObjectNode* object : spellSheet->objects)
            spells.emplace_back(object->GetName().c_str());
        EXPECT_EQ(spells, row.spells) << "at position " << row.position;
        EXPECT_EQ(spellSheet->texts.size(), row.spells.size());
        EXPECT_EQ(standard->GetPage(0)->GetEntryCount(), 0);
    }

    NoteBookPages bare(&file, locale, true);
    EXPECT_THAT([&] { bare.FillChapter(0, false, AllFinished); }, ThrowsWith("hystory"));
}

TEST_F(BookPagesTest, SpreadsStayWithinTheSheets)
{
    const auto pages = MakeNotebook(LoadNotebook());
    NoteBookPage& page = *pages->GetCurrentPage();
    for (const char* name : {"a", "b", "c", "b"})
        page.AddEntry(name);

    EXPECT_FALSE(pages->PrevSpread());
    EXPECT_TRUE(pages->NextSpread());
    EXPECT_FALSE(pages->NextSpread());
    EXPECT_TRUE(pages->PrevSpread());
    page.AddEntry("d");
    page.TurnToNewestSheet();
    EXPECT_EQ(page.GetFirstShown(), 2);

    page.SetFirstShown(-1);
    pages->SetCurrentPageIndex(2);
    pages->SetCurrentPage("unknown");
    EXPECT_EQ(page.GetFirstShown(), 2);
    EXPECT_EQ(pages->GetCurrentPage(), &page);
}

TEST_F(BookPagesTest, ASavedNotebookGetsItsContentsBackFromThePlace)
{
    const std::vector<uint8_t> record = {1,   0,   0,   0,   0,   0, 0, 0, 1, 0, 0, 0, 5,
                                         'l', 'e', 'f', 't', '2', 0, 0, 0, 0, 0, 0, 0, 0};
    CPlaceFile& file = LoadNotebook();
    const auto read = [&](std::span<const uint8_t> bytes) {
        auto pages = MakeNotebook(file);
        pages->FillChapter(0, false, AllFinished);
        CMemoryStream stream(bytes);
        CArchive archive(stream, CArchive::Mode::Read);
        pages->Serialize(archive);
        EXPECT_NE(pages->GetCurrentPage(), nullptr);
        return pages;
    };

    const auto pages = read(record);
    EXPECT_EQ(pages->GetCurrentPage()->GetName(), "spells");
    EXPECT_THAT(SheetsOf(*pages->GetPage(0)), ElementsAre("left2"));
    EXPECT_EQ(pages->GetPage(0)->GetEntry(0)->texts.size(), 1u);

    CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    pages->Serialize(archive);
    EXPECT_THAT(stream.Bytes(), testing::ElementsAreArray(record));
    ExpectSurvivesDamage(record, read);
}

TEST_F(BookPagesTest, GuidePagesCarryTheirLinks)
{
    const auto reference = [](const char* layer, const char* name) {
        return PlaceObjectRef{"test.place", layer, {name}};
    };
    const Authoring::GroupBuilder contents = AddSheet("hystory", "contents");
    contents.Region("link")
        .Box(200, 0, 50, 20)
        .Property("Text", LocaleStringRef{"NOTE"})
        .Property("Hyperlink", reference("hystory", "cellar"));
    contents.Region("thumbnail").Box(300, 0, 50, 50).Property("FullsizeObject", reference("pictures", "large"));
    AddSheet("hystory", "cellar");
    place.Layer("pictures").Region("large");

    StrategyGuidePages guide(&LoadPlace(), locale);
    guide.Fill(*places);
    const StrategyGuidePage& page = *guide.GetCurrentPage();
    EXPECT_EQ(page.texts.size(), 2u);
    EXPECT_EQ(page.FindTextAreaAt({20, 30}), nullptr);
    ASSERT_NE(page.FindTextAreaAt({250, 20}), nullptr);
    EXPECT_EQ(guide.FindPage(page.FindTextAreaAt({250, 20})->target), 1);
    ASSERT_NE(page.FindPictureAreaAt({310, 10}), nullptr);
    EXPECT_EQ(page.FindPictureAreaAt({310, 10})->target->GetName(), "large");
    EXPECT_FALSE(guide.TurnTo(guide.FindPage("attic")));
    EXPECT_EQ(guide.GetCurrentPage(), &page);
}
} // namespace
