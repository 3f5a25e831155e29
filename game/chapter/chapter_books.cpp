#include "game/chapter/chapter_books.h"

#include "engine/graphics/spr_file.h"
#include "game/chapter/book_pictures.h"
#include "game/chapter/chapter_dialogs.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/pending_flights.h"
#include "game/chapter/step_state.h"
#include "game/common/game_player_profile.h"
#include "game/interface/notebook_pages.h"
#include "game/interface/quest_guide_dlg.h"
#include "game/interface/quest_note_book_dlg.h"
#include "game/interface/strategy_guide.h"
#include "sdk/place/place_file.h"

namespace
{
/// A book hangs this far below the middle of the space above the panel.
constexpr int kBookDrop = 20;

void MakeWayForBook(CPartGame& game, const StepState& state)
{
    game.GetEmptyClicks().ResetEmptyClicks();
    game.ResetInteraction();
    FinishPendingFlights(game, state.logicTime, state.logicStep);
}

void AddControlObjects(const Engine::Controls::CBaseControl& control, std::vector<CPlaceObjectNode*>& objects)
{
    if (control.GetPlaceObject())
        objects.push_back(control.GetPlaceObject());
    for (const auto& child : control.GetChildren())
        AddControlObjects(*child, objects);
}

std::vector<CPlaceObjectNode*> GetShownObjects(const CBookDlg& dialog)
{
    std::vector<CPlaceObjectNode*> objects = dialog.GetShownPages().objects;
    AddControlObjects(dialog, objects);
    return objects;
}

void LoadPictures(const CPartGame& game, const CPlaceFile& place, std::span<CPlaceObjectNode* const> objects)
{
    SelectBookPictures(game, place, objects);
    game.GetApplication().RunLoadingJob(false);
}
} // namespace

CChapterBooks::CChapterBooks(CPartGame& game) : CChapterComponent(game) {}

CChapterBooks::~CChapterBooks()
{
    DestroyDialog(m_notebookDialog);
    DestroyDialog(m_guideDialog);
    DestroyDialog(m_pictureDialog);
}

void CChapterBooks::Load()
{
    const ChapterResources& resources = m_game.GetResources();
    IGameServices& application = m_game.GetApplication();
    m_notebookPages = std::make_unique<NoteBookPages>(resources.places.notebook, application.GetLocaleManager(),
                                                      application.IsCollectorsEdition());
    SelectBookPictures(m_game, *resources.places.notebook, {});
    m_notebookPages->AddPagesOfPlace();

    if (!application.IsCollectorsEdition())
        return;
    m_guide = std::make_unique<StrategyGuidePages>(resources.places.guide, application.GetLocaleManager());
    SelectBookPictures(m_game, *resources.places.guide, {});
    m_guide->Fill(*resources.placeHolder);
}

void CChapterBooks::FillHistory(bool afterLoad)
{
    // The notebook counts the chapters from 0, and -1 for one that is not in the order.
    const int position = m_game.GetChapterPosition();
    // In the story the chapters before this one are finished, unless the settings started it out of turn: a thread
    // is in the notebook once it has been brought home. Free play comes after the whole story.
    const CGamePlayerProfile& profile = m_game.GetProfile();
    const auto finished = [&profile](int done) { return profile.gameCompleted || profile.IsChapterComplete(done); };
    m_notebookPages->FillChapter(position > 0 ? position - 1 : -1, afterLoad, finished);
}

CPuzzleDlg* CChapterBooks::GetNotebookDialog() const
{
    return m_notebookDialog.Get();
}

CPuzzleDlg* CChapterBooks::GetGuideDialog() const
{
    return m_guideDialog.Get();
}

CPuzzleDlg* CChapterBooks::GetPictureDialog() const
{
    return m_pictureDialog.Get();
}

void CChapterBooks::OpenNotebook()
{
    m_notebookDeferred = m_game.IsDialogOpen();
    if (m_notebookDeferred)
        return;
    const ChapterResources& resources = m_game.GetResources();
    CPlaceFile& place = m_notebookPages->GetPlace();
    const auto dialog = BuildDialog<CQuestNoteBookDlg>(m_game, place.GetLayer("dlg"), resources.fonts.small);
    m_notebookDialog = dialog;
    dialog->SetPagePointer(resources.sprites.notebook->GetAnimSprite("selected_tab"));
    dialog->SetPages(*m_notebookPages);
    ShowBook(*dialog, place);
}

void CChapterBooks::OpenGuide()
{
    CPlaceFile& place = m_guide->GetPlace();
    DestroyDialog(m_guideDialog);
    const auto dialog = BuildDialog<CQuestGuideDlg>(m_game, place.GetLayer("dlg"), m_game.GetResources().fonts.small);
    m_guideDialog = dialog;
    dialog->SetPages(*m_guide);
    ShowBook(*dialog, place);
}

void CChapterBooks::ShowBook(CBookDlg& dialog, CPlaceFile& place)
{
    dialog.SetNumberFont(m_game.GetResources().fonts.fraction.Get());
    Refresh(dialog, place);
    Center(dialog);
    m_game.GetHud().SetBarInputDisabled(true);

    // Without an object to follow, the book keeps the usual effects: these would shrink it to a point.
    const CPlaceLayerNode* layer = place.FindLayer("appear");
    if (CPlaceObjectNode* leader = layer ? layer->FindObject("bg") : nullptr)
    {
        dialog.SetShowEffect(FadeEffect::FollowObject);
        dialog.SetHideEffect(FadeEffect::FollowObject);
        dialog.SetAppearanceObject(leader);
    }
    dialog.Show();
}

void CChapterBooks::Refresh(CBookDlg& dialog, const CPlaceFile& place) const
{
    dialog.Refresh();
    LoadPictures(m_game, place, GetShownObjects(dialog));
}

void CChapterBooks::Center(CPuzzleDlg& dialog) const
{
    const CChapterView& view = m_game.GetView();
    const int rise = Engine::FloatToInt(view.GetAbovePanelOffset(kBookDrop, dialog.GetRect().Height()));
    dialog.CenterOnScreen(0, -rise);
}

void CChapterBooks::Relayout()
{
    for (CPuzzleDlg* dialog : {GetNotebookDialog(), GetGuideDialog(), GetPictureDialog()})
    {
        if (dialog)
            Center(*dialog);
    }
}

bool CChapterBooks::RemoveIfHidden(Engine::CRefPointer<CBookDlg>& dialog, const CPlaceFile& place) const
{
    const bool hidden = dialog->IsHidden();
    m_game.GetHud().SetCoinCounterDisabled(!hidden);
    if (hidden)
    {
        DestroyDialog(dialog);
        LoadPictures(m_game, place, {});
    }
    return hidden;
}

int32_t CChapterBooks::TakeBookCommand(CBookDlg& dialog, StepState& state) const
{
    if (dialog.IsHiding())
        return CCommandDlg::kNoCommand;
    m_game.GetEmptyClicks().ResetEmptyClicks();
    state.overInterface = true;

    const int32_t command = dialog.TakeCommand();
    if (command != CBookDlg::kClose && !state.hintRequested)
        return command;
    m_game.GetHud().SetBarInputDisabled(false);
    m_game.PlayGameSound("book_close");
    dialog.Hide();
    return CCommandDlg::kNoCommand;
}

void CChapterBooks::UpdateNoteBook(StepState& state)
{
    if (m_notebookDeferred && !m_game.IsDialogOpen())
        OpenNotebook();
    if (m_notebookPages->news && !m_notebookDialog)
    {
        MakeWayForBook(m_game, state);
        OpenNotebook();
    }
    if (!m_notebookDialog)
        return;

    if (RemoveIfHidden(m_notebookDialog, m_notebookPages->GetPlace()))
        m_notebookPages->news = false;
    else if (TurnNotebook(TakeBookCommand(*m_notebookDialog, state)))
        Refresh(*m_notebookDialog, m_notebookPages->GetPlace());
}

bool CChapterBooks::TurnNotebook(int32_t command)
{
    if (const std::optional<int> page = CQuestNoteBookDlg::GetPageOfTab(command))
    {
        m_notebookPages->SetCurrentPageIndex(*page);
        return true;
    }
    const bool turned = (command == CBookDlg::kPrevious && m_notebookPages->PrevSpread()) ||
                        (command == CBookDlg::kNext && m_notebookPages->NextSpread());
    if (turned)
        m_game.PlayGameSound("page_turn");
    return turned;
}

void CChapterBooks::UpdateGuide(StepState& state)
{
    if (!m_guide)
        return;
    if (m_pictureDialog)
    {
        UpdatePictureDialog(state);
        return;
    }
    if (m_guide->openRequested && !m_guideDialog)
    {
        MakeWayForBook(m_game, state);
        OpenGuide();
    }
    if (!m_guideDialog)
        return;

    FollowGuideLinks(state);
    if (RemoveIfHidden(m_guideDialog, m_guide->GetPlace()))
    {
        m_guide->openRequested = false;
        return;
    }
    const int32_t command = TakeBookCommand(*m_guideDialog, state);
    if (command != CBookDlg::kPrevious && command != CBookDlg::kNext)
        return;
    if (m_guide->TurnTo(m_guide->GetCurrentPageIndex() + (command == CBookDlg::kNext ? 1 : -1)))
    {
        m_game.PlayGameSound("page_turn");
        Refresh(*m_guideDialog, m_guide->GetPlace());
    }
}

void CChapterBooks::FollowGuideLinks(StepState& state)
{
    const StrategyGuidePage* page = m_guide->GetCurrentPage();
    if (!page || !m_guideDialog->IsShown() || m_game.GetPauseMenu().IsVisible())
        return;
    const Engine::CVector2 point = state.screenCursor - m_guideDialog->GetMovedOffset().ToVector2();
    const StrategyGuideHyperlink* text = page->FindTextAreaAt(point);
    const StrategyGuideFullsizeLink* picture = page->FindPictureAreaAt(point);
    if (!text && !picture)
        return;

    state.cursorKind = CursorKind::Link;
    if (!state.leftRelease || !state.isLastStep)
        return;
    if (!text)
        OpenPictureDialog(*picture->target);
    else if (m_guide->TurnTo(m_guide->FindPage(text->target)))
        Refresh(*m_guideDialog, m_guide->GetPlace());
}

void CChapterBooks::OpenPictureDialog(CPlaceObjectNode& picture)
{
    const CPlaceFile& place = m_guide->GetPlace();
    m_pictureDialog =
        BuildDialog<CQuestGuidePictureDlg>(m_game, place.GetLayer("picture_dlg"), m_game.GetResources().fonts.small);
    m_pictureDialog->SetPicture(picture);

    std::vector<CPlaceObjectNode*> objects = GetShownObjects(*m_guideDialog);
    objects.push_back(&picture);
    AddControlObjects(*m_pictureDialog, objects);
    LoadPictures(m_game, place, objects);

    Center(*m_pictureDialog);
    m_pictureDialog->Show();
}

void CChapterBooks::UpdatePictureDialog(const StepState& state)
{
    // The book under the picture must not remember a press for later.
    m_guideDialog->ClearCommand();
    const bool close = m_pictureDialog->TakeCommand() == CQuestGuidePictureDlg::kClose || state.hintRequested;
    if (m_pictureDialog->IsHidden())
    {
        DestroyDialog(m_pictureDialog);
    }
    else if (close && !m_pictureDialog->IsHiding())
    {
        m_game.PlayGameSound("book_close");
        m_pictureDialog->Hide();
    }
}
