#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/chapter_component.h"

#include <memory>

struct StepState;

/// The notebook and the strategy guide: their pages, and the dialogs that show them.
class CChapterBooks : public CChapterComponent
{
public:
    explicit CChapterBooks(CPartGame& game);
    /// Destroys the dialogs.
    ~CChapterBooks();

    /// Makes the pages of both books.
    void Load();
    /// Writes what the earlier chapters left in the notebook: during the start, and again after it.
    void FillHistory(bool afterLoad);

    NoteBookPages& GetNoteBookPages() const { return *m_notebookPages; }

    /// Each is null while closed.
    CPuzzleDlg* GetNotebookDialog() const { return m_notebookDialog.Get(); }
    CPuzzleDlg* GetGuideDialog() const { return m_guideDialog.Get(); }
    CPuzzleDlg* GetPictureDialog() const { return m_pictureDialog.Get(); }

    /// Waits while another dialog is open.
    void OpenNotebook();
    void OpenGuide();

    void UpdateNoteBook(StepState& state);
    void UpdateGuide(StepState& state);
    void Relayout();

private:
    std::unique_ptr<NoteBookPages> m_notebookPages;
    std::unique_ptr<StrategyGuide> m_guide;
    Engine::CRefPointer<CPuzzleDlg> m_notebookDialog;
    Engine::CRefPointer<CPuzzleDlg> m_guideDialog;
    Engine::CRefPointer<CPuzzleDlg> m_pictureDialog;
};
