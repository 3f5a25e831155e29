#include "game/chapter/chapter_hud.h"

#include "engine/graphics/spr_file.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_dialogs.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/location.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/chapter/tutorial_balloon.h"
#include "game/chapter/way_back.h"
#include "game/common/puzzle_animated_button.h"
#include "game/common/puzzle_static.h"
#include "game/common/stretching_statics.h"
#include "game/interface/inventory_frame.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/inventory_tip.h"
#include "game/interface/quest_inventory_hint.h"
#include "game/interface/quest_menu_button_dlg.h"
#include "game/interface/tutorial.h"
#include "sdk/place/place_file.h"

using Engine::Controls::CBaseControl;
using Engine::Controls::Style::InputDisabled;

CChapterHud::CChapterHud(CPartGame& game) : CChapterComponent(game) {}

CChapterHud::~CChapterHud()
{
    DestroyDialog(m_bar);
    DestroyDialog(m_menuButton);
}

void CChapterHud::Load()
{
    m_bar = BuildDialog<CQuestMenuDlg>(m_game, GetDialogLayer(m_game, "menu"), {});
    SetUpBar();
    m_menuButton = BuildDialog<CQuestMenuButtonDlg>(m_game, GetDialogLayer(m_game, "menubutton"),
                                                    m_game.GetResources().fonts.medium);
    m_menuButton->SetVisible(true);
}

void CChapterHud::SetUpBar()
{
    const ChapterResources& resources = m_game.GetResources();
    for (const HudControl id : {HudControl::Back, HudControl::Hint})
        GetControl(id).SetFont(resources.fonts.medium.Get());

    // The line is laid out clear of the back button, which leaves a long message too little room on a narrow screen.
    if (auto* line = dynamic_cast<CPuzzleStatic*>(&GetControl(HudControl::MessageLine)))
        line->SetShrinkToFit(true);
    if (auto* frame = dynamic_cast<CPuzzleBaloonStatic*>(&GetControl(HudControl::MessageFrame)))
        frame->SetPieces({.leftCap = &resources.sprites.game->GetAnimSprite("hint_dlg_left"),
                          .rightCap = &resources.sprites.game->GetAnimSprite("hint_dlg_right"),
                          .stretch = &resources.sprites.game->GetAnimSprite("hint_dlg_middle")});

    const float rate = m_game.GetSettings().GetFloat("quest_menu_button_animation_fps");
    for (const HudControl id : {HudControl::Map, HudControl::Notebook})
    {
        if (auto* button = dynamic_cast<CPuzzleAnimatedButton*>(&GetControl(id)))
            button->SetFramesPerSecond(rate);
    }

    CBaseControl& guide = GetControl(HudControl::Guide);
    guide.SetVisible(m_game.GetApplication().IsCollectorsEdition());
    guide.SetFont(resources.fonts.smallGreen.Get());
    m_bar->CreateHint(m_game);
}

void CChapterHud::Show()
{
    m_bar->SetVisible(true);
    m_bar->SetFont(m_game.GetResources().fonts.smallWhite.Get());
}

PanelGeometry CChapterHud::GetPanelGeometry() const
{
    const InventoryLayout& layout = m_game.GetInventoryPanel().GetLayout();
    return {layout.cellArea, layout.panelRect, m_game.GetView().GetInterface().toScreen};
}

bool CChapterHud::Covers(const Engine::CVector2& point) const
{
    const int border = m_game.GetInventoryPanel().GetFrame().GetBorderTop();
    if (point.y >= m_game.GetView().GetInterface().ToScreen({0.0f, static_cast<float>(border)}).y)
        return true;
    const Engine::CPoint pixel = Engine::CPoint::FromVector2(point);
    for (const CPuzzleDlg* dialog : {&GetBar(), &GetMenuButton()})
        for (const auto& control : dialog->GetChildren())
            if (control->IsVisible() && PointInRect(control->GetScreenRect(), pixel))
                return true;
    return false;
}

void CChapterHud::Layout()
{
    const int32_t bottomLine = m_game.GetResources().sprites.game->GetAnimSprite("hint_dlg_left").GetFrameHeight();
    m_bar->LayoutHud(GetPanelGeometry(), bottomLine);
    LayoutMenuButton(false);
}

void CChapterHud::LayoutMessageLine(bool besideBack)
{
    m_bar->LayoutMessageLine(besideBack);
}

void CChapterHud::LayoutMenuButton(bool onMap)
{
    m_menuButton->Layout(onMap, GetPanelGeometry());
}

void CChapterHud::SetUpCoinCounter()
{
    CBaseControl& control = GetControl(MenuButtonControl::Coins);
    control.SetFont(m_game.GetResources().fonts.medium.Get());
    const PlaceNodeList icons = GetDialogLayer(m_game, "CrystalsIcons").GetObjects();
    auto* counter = dynamic_cast<CQuestCrystalMenu*>(&control);
    if (!counter || icons.IsEmpty())
        return;
    counter->SetCrystalGroup(&icons[0]);
    counter->SetOffset(icons[0].GetBounds().Size());
}

CPuzzleDlg& CChapterHud::GetBar() const
{
    return *m_bar;
}

CPuzzleDlg& CChapterHud::GetMenuButton() const
{
    return *m_menuButton;
}

CBaseControl& CChapterHud::GetControl(HudControl id) const
{
    return m_bar->GetChildByID(static_cast<int32_t>(id));
}

CBaseControl& CChapterHud::GetControl(MenuButtonControl id) const
{
    return m_menuButton->GetChildByID(static_cast<int32_t>(id));
}

Engine::CPoint CChapterHud::GetControlCenter(HudControl id) const
{
    const Engine::CRect rect = GetControl(id).GetScreenRect();
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void CChapterHud::SetBarInputDisabled(bool disabled)
{
    m_bar->SetStyleBits(InputDisabled, disabled);
}

void CChapterHud::SetMenuButtonInputDisabled(bool disabled)
{
    m_menuButton->SetStyleBits(InputDisabled, disabled);
}

void CChapterHud::SetCoinCounterDisabled(bool disabled)
{
    if (CBaseControl* counter = m_menuButton->FindControl(MenuButtonControl::Coins))
        counter->SetStyleBits(InputDisabled, disabled);
}

void CChapterHud::Press(HudControl id)
{
    m_bar->SetCommand(static_cast<int32_t>(id));
}

void CChapterHud::ClearCommands()
{
    m_bar->ClearCommand();
    m_menuButton->ClearCommand();
}

bool CChapterHud::TakeMenuPress()
{
    const auto command = MenuButtonControl(m_menuButton->TakeCommand());
    return command == MenuButtonControl::Menu || command == MenuButtonControl::SecondMenu;
}

void CChapterHud::DropBarCommand()
{
    m_bar->ClearCommand();
}

void CChapterHud::UpdateHudCommands(const StepState& state)
{
    // A button pressed as a line of a conversation fades away answers once the line has gone, after what it sets going:
    // by then the tutorial has moved on from a step that the conversation answered, and judges the button by what it
    // asks for next.
    if (!state.holdOverTalk && m_game.GetCharacterDialog().GetDialog())
        return;
    const int32_t command = m_bar->TakeCommand();
    if (command != CCommandDlg::kNoCommand && !state.holdOverTalk && AcceptCommand(HudControl(command)))
        RunCommand(HudControl(command), state);
}

bool CChapterHud::AcceptCommand(HudControl command) const
{
    const bool isGuide = command == HudControl::Guide;
    if (isGuide && !m_game.GetApplication().IsCollectorsEdition())
        return false;
    if (m_game.GetNotices().GetNothingToDoDialog() ? !isGuide && command != HudControl::Map : m_game.IsBusy())
        return false;

    Tutorial* tutorial = m_game.GetTutorial();
    if (!tutorial)
        return true;
    if (!tutorial->IsClickAllowed("", static_cast<int32_t>(command)))
    {
        if (!isGuide)
            m_game.GetTutorialBalloon().AnswerRefusedPress();
        return isGuide;
    }
    tutorial->OnButtonClicked(static_cast<int32_t>(command));
    return true;
}

void CChapterHud::RunCommand(HudControl command, const StepState& state)
{
    CChapterStatistics& statistics = m_game.GetStatistics();
    switch (command)
    {
    case HudControl::Map:
        statistics.Survey("MAP_PRESSED_%i_LOCATION_<%s>", ++statistics.mapOpenings,
                          m_game.GetCurrentLocation()->GetName());
        m_game.GetWayBack().GoToMap(state.logicTime, state.logicStep);
        break;
    case HudControl::Hint:
        m_game.GetHints().OnHintButton(state.logicTime, state.logicStep);
        break;
    case HudControl::Notebook:
        ++statistics.notebookOpenings;
        OpenBook(command);
        break;
    case HudControl::Guide:
        OpenBook(command);
        break;
    case HudControl::Back:
        m_game.GetWayBack().GoBack(true, state.logicTime, state.logicStep);
        break;
    case HudControl::ScrollLeft:
    case HudControl::ScrollRight:
        m_game.GetInventoryPanel().Scroll(command == HudControl::ScrollLeft ? -1 : 1, false);
        break;
    default:
        break;
    }
}

void CChapterHud::OpenBook(HudControl button)
{
    m_game.GetEmptyClicks().ResetEmptyClicks();
    m_game.ResetInteraction();
    m_game.GetLogicTasks().FlushLogic(true, m_game.GetClock().GetLogicTime(), 0);
    if (button == HudControl::Guide)
        m_game.GetBooks().OpenGuide();
    else
        m_game.GetBooks().OpenNotebook();
    ResetHoverTips();
    m_game.PlayGameSound("book_open");
}

void CChapterHud::UpdateHoverTips(double time, double step)
{
    m_bar->UpdateHints(time, step);
}

void CChapterHud::ResetHoverTips()
{
    if (CQuestInventoryHint* tip = m_game.GetInventoryPanel().GetTip().GetHint())
        tip->SetVisible(false);
    m_bar->GetHint().SetVisible(false);
}

void CChapterHud::DrawHoverTips()
{
    if (const CQuestInventoryHint* tip = m_game.GetInventoryPanel().GetTip().GetHint())
        tip->Draw();
    m_bar->GetHint().Draw();
}
