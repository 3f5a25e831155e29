#pragma once

#include "game/interface/book_dlg.h"

#include <optional>

namespace Engine::Graphics
{
class CDrawParams;
}

class NoteBookPages;

/// Shows the notebook as two facing sheets, with a tab for each page.
class CQuestNoteBookDlg : public CBookDlg
{
public:
    static constexpr int32_t kLeftNumber = 1013;
    static constexpr int32_t kRightNumber = 1014;

    /// The page that a command turns to; nothing for one that is no tab's.
    static std::optional<int> GetPageOfTab(int32_t id);

    /// The model and the sprite's file must outlive the dialog's use.
    void SetPages(NoteBookPages& pages);
    void SetPagePointer(const Engine::Graphics::CDrawParams& sprite) { m_pointer = &sprite; }
    void Refresh() override;

private:
    /// The open page's tab takes no input.
    void SelectTab(int32_t id);
    void DrawOverPages(Engine::Graphics::CDrawList& list) override;

    NoteBookPages* m_pages = nullptr;
    const Engine::Graphics::CDrawParams* m_pointer = nullptr;
};
