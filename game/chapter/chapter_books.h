#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/chapter_component.h"

#include <memory>

class CBookDlg;
class CQuestGuidePictureDlg;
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

    /// Null in the standard edition.
    StrategyGuidePages* GetGuide() const { return m_guide.get(); }
    /// Each is null while closed.
    CPuzzleDlg* GetNotebookDialog() const;
    CPuzzleDlg* GetGuideDialog() const;
    CPuzzleDlg* GetPictureDialog() const;

    /// Waits while another dialog is open.
    void OpenNotebook();
    void OpenGuide();

    void UpdateNoteBook(StepState& state);
    void UpdateGuide(StepState& state);
    void Relayout();

private:
    void ShowBook(CBookDlg& dialog, CPlaceFile& place);
    void Center(CPuzzleDlg& dialog) const;
    void Refresh(CBookDlg& dialog, const CPlaceFile& place) const;
    /// Destroys a book that has faded out; true when it did.
    bool RemoveIfHidden(Engine::CRefPointer<CBookDlg>& dialog, const CPlaceFile& place) const;
    /// Closes the book when asked to; any other command is handed back.
    int32_t TakeBookCommand(CBookDlg& dialog, StepState& state) const;
    /// False for a command that the notebook does not know.
    bool TurnNotebook(int32_t command);
    void FollowGuideLinks(StepState& state);
    void OpenPictureDialog(CPlaceObjectNode& picture);
    void UpdatePictureDialog(const StepState& state);

    std::unique_ptr<NoteBookPages> m_notebookPages;
    std::unique_ptr<StrategyGuidePages> m_guide;
    Engine::CRefPointer<CBookDlg> m_notebookDialog;
    Engine::CRefPointer<CBookDlg> m_guideDialog;
    Engine::CRefPointer<CQuestGuidePictureDlg> m_pictureDialog;
    bool m_notebookDeferred = false;
};
