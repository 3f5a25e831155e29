#include "game/interface/quest_note_book_dlg.h"

#include "engine/core/format.h"
#include "engine/graphics/draw_list.h"
#include "game/common/puzzle_animated_button.h"
#include "game/interface/notebook_pages.h"

#include <algorithm>

namespace
{
struct Tab
{
    int32_t id;
    int pointerFrame;
};

/// By page.
constexpr Tab kTabs[] = {{1006, 0}, {1008, 2}, {1005, 1}, {1007, 0}};

const Tab* FindTab(int page)
{
    return page < std::ssize(kTabs) ? &kTabs[page] : nullptr;
}
} // namespace

std::optional<int> CQuestNoteBookDlg::GetPageOfTab(int32_t id)
{
    const Tab* tab = std::ranges::find(kTabs, id, &Tab::id);
    return tab == std::end(kTabs) ? std::nullopt : std::optional(static_cast<int>(tab - kTabs));
}

void CQuestNoteBookDlg::SetPages(NoteBookPages& pages)
{
    m_pages = &pages;
    Refresh();
}

void CQuestNoteBookDlg::Refresh()
{
    NoteBookPage* page = m_pages->GetCurrentPage();
    if (!page)
        return;
    const int first = page->GetFirstShown();
    SetShownPages({page->GetEntry(first), page->GetEntry(first + 1)});
    SetNumber(kLeftNumber, Engine::FormatString("%d", first + 1));
    SetNumber(kRightNumber, Engine::FormatString("%d", first + 2));
    if (const Tab* tab = FindTab(m_pages->GetCurrentPageIndex()))
        SelectTab(tab->id);
}

void CQuestNoteBookDlg::SelectTab(int32_t id)
{
    using Engine::Controls::Style::InputDisabled;
    for (const Tab& tab : kTabs)
    {
        CBaseControl* control = FindChildByID(tab.id);
        if (!control || control->HasStyle(InputDisabled) == (tab.id == id))
            continue;
        control->SetStyleBits(InputDisabled, tab.id == id);
        if (auto* animated = dynamic_cast<CPuzzleAnimatedButton*>(control); animated && tab.id == id)
            animated->RestartReleased();
    }
}

void CQuestNoteBookDlg::DrawOverPages(Engine::Graphics::CDrawList& list)
{
    const Tab* tab = m_pages && m_pointer ? FindTab(m_pages->GetCurrentPageIndex()) : nullptr;
    const CBaseControl* control = tab ? FindChildByID(tab->id) : nullptr;
    if (!control)
        return;
    SelectTab(tab->id);
    const Engine::CRect rect = control->GetScreenRect();
    Engine::Graphics::DrawItem item =
        m_pointer->At((rect.left + rect.right) / 2 - rect.Width() / 2, (rect.top + rect.bottom) / 2);
    item.frame = std::min(tab->pointerFrame, m_pointer->GetFrameCount() - 1);
    list.Draw(item.Centered()
                  .Colored(Engine::PackedWhiteWithAlpha(GetAlpha()))
                  .WithFlags(Engine::Graphics::DrawFlag::SmoothBlend));
}
