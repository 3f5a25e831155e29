#include "game/interface/notebook_pages.h"

#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/locale/locale_manager.h"
#include "sdk/place/place_file.h"

#include <algorithm>

namespace
{
constexpr std::string_view kDialogLayer = "dlg";
constexpr std::string_view kHistory = "hystory";
constexpr std::string_view kSpells = "spells";
constexpr std::string_view kStandardSpells = "spells_non_ce";
} // namespace

NoteBookEntry* NoteBookPage::AddEntry(std::string_view name)
{
    return FindEntry(name) < 0 ? &m_entries.emplace_back(name) : nullptr;
}

int NoteBookPage::FindEntry(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_entries, [&](const auto& entry) { return entry.GetName() == name; });
    return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

NoteBookEntry* NoteBookPage::GetEntry(int index)
{
    return index >= 0 && index < GetEntryCount() ? &m_entries[index] : nullptr;
}

void NoteBookPage::SetFirstShown(int index)
{
    if (GetEntry(index))
        m_firstShown = index;
}

void NoteBookPage::TurnToSheet(int index)
{
    if (GetEntry(index))
        m_firstShown = index - index % NoteBookPages::kSheetsPerSpread;
}

void NoteBookPage::Serialize(Engine::CArchive& archive)
{
    archive.Serialize(m_firstShown);
    const size_t count = archive.SerializeCount(m_entries.size(), 1);
    if (archive.IsWriting())
    {
        for (const NoteBookEntry& entry : m_entries)
            archive.WriteString(entry.GetName());
        return;
    }

    m_entries.clear();
    for (size_t index = 0; index < count; ++index)
        AddEntry(archive.ReadString());
    if (!GetEntry(m_firstShown))
        m_firstShown = 0;
}

NoteBookPages::NoteBookPages(Engine::CRefPointer<CPlaceFile> place, const Engine::CLocaleManager& locale,
                             bool collectorsEdition)
    : m_place(std::move(place)), m_locale(locale), m_collectorsEdition(collectorsEdition)
{
}

NoteBookPages::~NoteBookPages() = default;

void NoteBookPages::AddPage(std::string_view name)
{
    m_pages.emplace_back(name);
}

void NoteBookPages::AddPagesOfPlace()
{
    const std::string_view otherEdition = m_collectorsEdition ? kStandardSpells : kSpells;
    for (int index = 0; index < m_place->GetLayerCount(); ++index)
    {
        const Engine::CString& name = m_place->GetLayerAt(index).GetName();
        if (name != kDialogLayer && name != otherEdition)
            AddPage(name);
    }
}

NoteBookPage* NoteBookPages::FindPage(std::string_view name)
{
    const auto found = std::ranges::find_if(m_pages, [&](const auto& page) { return page.GetName() == name; });
    return found == m_pages.end() ? nullptr : &*found;
}

NoteBookPage& NoteBookPages::RequirePage(std::string_view name)
{
    if (NoteBookPage* page = FindPage(name))
        return *page;
    throw Engine::CException(Engine::FormatString("Can't find notebook page '%s'", name));
}

NoteBookPage* NoteBookPages::GetPage(int index)
{
    return index >= 0 && index < GetPageCount() ? &m_pages[index] : nullptr;
}

void NoteBookPages::SetCurrentPage(std::string_view name)
{
    const auto found = std::ranges::find_if(m_pages, [&](const auto& page) { return page.GetName() == name; });
    SetCurrentPageIndex(static_cast<int>(found - m_pages.begin()));
}

void NoteBookPages::SetCurrentPageIndex(int index)
{
    if (GetPage(index))
        m_currentPage = index;
}

bool NoteBookPages::NextSpread()
{
    return TurnBy(kSheetsPerSpread);
}

bool NoteBookPages::PrevSpread()
{
    return TurnBy(-kSheetsPerSpread);
}

bool NoteBookPages::TurnBy(int sheets)
{
    NoteBookPage* page = GetCurrentPage();
    if (!page || !page->GetEntry(page->GetFirstShown() + sheets))
        return false;
    page->SetFirstShown(page->GetFirstShown() + sheets);
    return true;
}

void NoteBookPages::FillNoteBookEntry(NoteBookEntry* sheet, const CPlaceObjectNode& group) const
{
    if (!sheet)
        return;
    for (CPlaceObjectNode& child : group.GetChildren())
    {
        if (const Engine::CString* text = FindBookText(child, m_locale))
            sheet->AddText(*text, child.GetPixelRect());
        else
            sheet->objects.push_back(&child);
    }
}

void NoteBookPages::FillChapter(int position, bool skipHistory, const std::function<bool(int position)>& finished)
{
    const CPlaceLayerNode& history = m_place->GetLayer(kHistory);
    if (!skipHistory)
        FillHistory(history, position);
    FillSpells(position, finished);
}

void NoteBookPages::FillHistory(const CPlaceLayerNode& layer, int position)
{
    NoteBookPage& page = RequirePage(kHistory);
    const Engine::CString stop = Engine::FormatString("chapter%i", position + 1);
    for (const CPlaceObjectNode& object : layer.GetObjects())
    {
        if (object.IsGroup())
            FillNoteBookEntry(page.AddEntry(object.GetName()), object);
        else if (object.GetName() == stop)
            break;
    }
}

void NoteBookPages::FillSpells(int position, const std::function<bool(int position)>& finished)
{
    const CPlaceLayerNode& layer = m_place->GetLayer(kSpells);
    NoteBookPage& page = RequirePage(m_collectorsEdition ? kSpells : kStandardSpells);
    int index = 0;
    for (const CPlaceObjectNode& spell : layer.GetObjects())
    {
        // The layer begins with the sheet itself, and the spell of the chapter at position p follows at p + 1.
        if (index > 0 && index <= position && finished(index - 1))
            FillNoteBookEntry(page.GetEntry(0), spell);
        ++index;
    }
}

void NoteBookPages::RebuildEntries()
{
    for (int index = 0; index < m_place->GetLayerCount(); ++index)
    {
        const CPlaceLayerNode& layer = m_place->GetLayerAt(index);
        NoteBookPage* page = FindPage(layer.GetName());
        if (!page)
            continue;
        for (const CPlaceObjectNode& object : layer.GetObjects())
            FillNoteBookEntry(page->GetEntry(page->FindEntry(object.GetName())), object);
    }
}

void NoteBookPages::Serialize(Engine::CArchive& archive)
{
    archive.Serialize(m_currentPage);
    if (!GetCurrentPage())
        m_currentPage = 0;
    for (NoteBookPage& page : m_pages)
        page.Serialize(archive);
    if (archive.IsReading())
        RebuildEntries();
}
