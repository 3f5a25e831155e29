#pragma once

#include "engine/core/referenced.h"
#include "game/interface/book_page.h"

#include <deque>
#include <functional>

namespace Engine
{
class CArchive;
class CLocaleManager;
} // namespace Engine

class CPlaceFile;
class CPlaceLayerNode;

/// One sheet of the notebook, named after the group that it was made from.
class NoteBookEntry : public BookPage
{
public:
    explicit NoteBookEntry(std::string_view name) : m_name(name) {}

    const Engine::CString& GetName() const { return m_name; }

private:
    Engine::CString m_name;
};

/// The sheets behind one tab of the notebook, shown two at a time.
class NoteBookPage
{
public:
    explicit NoteBookPage(std::string_view name) : m_name(name) {}

    const Engine::CString& GetName() const { return m_name; }
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    /// Null, and no change, when there is a sheet of that name.
    NoteBookEntry* AddEntry(std::string_view name);
    /// -1 when there is none.
    int FindEntry(std::string_view name) const;
    /// Null for an index outside the sheets.
    NoteBookEntry* GetEntry(int index);

    /// The left sheet of the open spread.
    int GetFirstShown() const { return m_firstShown; }
    /// These two ignore an index outside the sheets.
    void SetFirstShown(int index);
    void TurnToSheet(int index);
    void TurnToNewestSheet() { TurnToSheet(GetEntryCount() - 1); }
    /// Whether the sheet is one of the open spread.
    bool IsSheetShown(int index) const { return index >= 0 && (index == m_firstShown || index == m_firstShown + 1); }

    /// The sheets come back empty.
    void Serialize(Engine::CArchive& archive);

private:
    Engine::CString m_name;
    std::deque<NoteBookEntry> m_entries;
    int32_t m_firstShown = 0;
};

/// The contents of the player's notebook: a page for each tab, filled from the groups of the notebook's place file.
/// Missing layers, pages and texts throw Engine::CException.
class NoteBookPages
{
public:
    static constexpr int kSheetsPerSpread = 2;

    NoteBookPages(Engine::CRefPointer<CPlaceFile> place, const Engine::CLocaleManager& locale, bool collectorsEdition);
    ~NoteBookPages();

    CPlaceFile& GetPlace() const { return *m_place; }

    void AddPage(std::string_view name);
    /// One for each layer that is a page in this edition.
    void AddPagesOfPlace();
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    /// These give null when there is no such page.
    NoteBookPage* FindPage(std::string_view name);
    NoteBookPage* GetPage(int index);
    NoteBookPage* GetCurrentPage() { return GetPage(m_currentPage); }

    int GetCurrentPageIndex() const { return m_currentPage; }
    /// Both keep the current page when there is no such page.
    void SetCurrentPage(std::string_view name);
    void SetCurrentPageIndex(int index);
    /// False at the end of the current page.
    bool NextSpread();
    bool PrevSpread();

    /// Adds the children of a group to a sheet, which may be null.
    void FillNoteBookEntry(NoteBookEntry* sheet, const CPlaceObjectNode& group) const;
    /// Writes in what the chapters before this 0-based position have left: their history and their spells. A chapter's
    /// spell is written in only when `finished` says so of its position.
    void FillChapter(int position, bool skipHistory, const std::function<bool(int position)>& finished);
    void Serialize(Engine::CArchive& archive);

    /// The logic has written something that the player is to see: the notebook opens by itself. Not saved.
    bool news = false;

private:
    NoteBookPage& RequirePage(std::string_view name);
    bool TurnBy(int sheets);
    void FillHistory(const CPlaceLayerNode& layer, int position);
    void FillSpells(int position, const std::function<bool(int position)>& finished);
    void RebuildEntries();

    Engine::CRefPointer<CPlaceFile> m_place;
    const Engine::CLocaleManager& m_locale;
    bool m_collectorsEdition;
    std::deque<NoteBookPage> m_pages;
    int32_t m_currentPage = 0;
};
