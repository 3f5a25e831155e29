#pragma once

#include "game/common/puzzle_dlg.h"
#include "game/interface/book_page.h"

namespace Engine::Graphics
{
class CDrawList;
}

/// What the notebook and the guide share: pictures and texts that lie over the dialog and move with it.
class CBookDlg : public CCommandDlg
{
public:
    static constexpr int32_t kPrevious = 1002;
    static constexpr int32_t kNext = 1003;
    static constexpr int32_t kClose = 1004;

    CBookDlg();
    ~CBookDlg() override;

    void SetNumberFont(Engine::Graphics::CFont* font);
    /// Takes over what the model has open.
    virtual void Refresh() = 0;
    const BookPage& GetShownPages() const { return m_shownPages; }

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    /// Any of them may be null.
    void SetShownPages(std::initializer_list<const BookPage*> pages);
    void SetNumber(int32_t labelID, std::string_view text);
    /// On the screen, after the pages and under the same fade.
    virtual void DrawOverPages(Engine::Graphics::CDrawList&) {}

private:
    BookPage m_shownPages;
    Engine::CRefPointer<Engine::Graphics::CFont> m_numberFont;
};
