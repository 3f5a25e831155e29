#include "game/chapter/chapter_hints.h"

#include "engine/input/input.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/hint_search.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/share_of_time.h"
#include "game/common/game_services.h"
#include "game/common/puzzle_button.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/notebook_pages.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/logic/logic_block.h"

#include <algorithm>

using namespace Engine;

namespace
{
void Celebrate(const CPartGame& game, std::string_view sound, std::string_view effect)
{
    game.PlayGameSound(sound);
    game.GetEffects().CreateInGameEffect(effect, game.GetHud().GetControlCenter(HudControl::Hint).ToVector2());
}

void SurveyPress(const CPartGame& game, bool inSearch, const CLocation& location, std::string_view outcome)
{
    const CChapterStatistics& statistics = game.GetStatistics();
    statistics.Survey("HINT_PRESSED_IN_%s_%i_LOCATION_<%s>_%s", inSearch ? "HO" : "GAME",
                      inSearch ? statistics.hintsInSearches : statistics.hintsInLocations, location.GetName(), outcome);
}

CString NameObject(const CQuestObject& object)
{
    return FormatString("OBJECT_<%s>", object.GetBlockName());
}
} // namespace

bool CChapterHints::IsCharging() const
{
    const CLocationChange& change = m_game.GetLocationChange();
    return !m_game.IsDialogOpen() && !m_game.GetMapScreen().IsOpen() && !change.IsLocationTransitionRunning() &&
           !change.IsFadingFromBlack();
}

void CChapterHints::UpdateHintCharge(double logicStep)
{
    const CLocation* location = m_game.GetCurrentLocation();
    if (!location)
        return;
    Controls::CBaseControl& control = m_game.GetHud().GetControl(HudControl::Hint);
    if (!IsCharging())
        return control.SetStyleBits(Controls::Style::Disabled, true);

    const bool wasFull = charge == 1.0f;
    const float seconds = m_game.GetApplication().GetTuningForMode(
        location->HasHiddenObjects() ? "hint_charge_in_ho_time" : "hint_charge_time");
    charge = ClampUnit(charge + ShareOfTime(logicStep, seconds));
    RevealObjectsOnDebugKey(*location);
    if (!wasFull && charge == 1.0f)
        Celebrate(m_game, "hidden_hint_charge", "hint_ready");

    control.SetStyleBits(Controls::Style::Disabled, charge != 1.0f);
    if (auto* button = dynamic_cast<CPuzzleHintButton*>(&control))
    {
        button->SetCharge(charge);
        button->SetChargeMargin(m_game.GetSettings().GetInt("hint_border_width"));
    }
}

void CChapterHints::RevealObjectsOnDebugKey(const CLocation& location)
{
    const IGameServices& application = m_game.GetApplication();
    if (!application.AreDebugKeysOn() || !application.GetKeyboard().IsKeyDown(Key::F2))
        return;
    for (CQuestObject* object : m_game.GetQuestObjects().GetAll())
        if (object->location == &location && object->enabled && object->IsVisible())
            object->highlight = 1.0f;
    charge = 1.0f;
}

void CChapterHints::OnHintButton(double time, double step)
{
    const CLocation& location = *m_game.GetCurrentLocation();
    if (location.HasHiddenObjects())
    {
        ++m_game.GetStatistics().hintsInSearches;
        ++location.GetHiddenObjectList().hints;
    }
    else
        ++m_game.GetStatistics().hintsInLocations;

    CIdleHints& idleHints = m_game.GetIdleHints();
    m_game.GetInventoryPanel().DropSelection();
    idleHints.Disarm();
    if (OnHintPressed(time, step))
    {
        idleHints.UpdateIdleWait(true);
        Celebrate(m_game, "hidden_hint", "hint_used");
    }
    else if (!location.HasHiddenObjects())
    {
        if (!m_game.GetNotices().IsLocationCompletePending())
            idleHints.ShowNothingToDoDialog();
        idleHints.ShowMapHint();
    }
}

bool CChapterHints::OnHintPressed(double time, double step)
{
    CLocation& location = *m_game.GetCurrentLocation();
    if (ShowLockHint(location, time, step) || ShowLocalHint(location) || ShowWayHint(location))
        return true;
    SurveyPress(m_game, false, location, "NOTHING_TO_DO");
    return false;
}

bool CChapterHints::ShowLockHint(CLocation& location, double time, double step)
{
    const CQuestLogicObject* lock = location.GetLogicObject();
    if (!lock)
        return false;
    SurveyPress(m_game, false, location, FormatString("LOGIC_OBJECT_CONTROLLER_<%s>", lock->GetBlock().GetName()));

    HintTargets targets;
    if (!CHintSearch(m_game).CollectControllerHints(targets, location, false) || targets.empty())
        return false;
    const CHintTarget& target = PickHintTarget(targets);
    switch (target.kind)
    {
    case HintKind::Object:
        ShowHintForObject(*target.object, nullptr);
        break;
    case HintKind::Point:
        if (target.dataObject)
            target.dataObject->FinishFlight(true, time, step);
        location.GetHintIndicators().ShowHintAtPoint(target.dataObject, target.point);
        break;
    case HintKind::NotebookSheet:
        OpenNotebookAt(target);
        break;
    case HintKind::WholeLock:
    case HintKind::LockStep:
        return true;
    }
    charge = 0;
    return true;
}

void CChapterHints::OpenNotebookAt(const CHintTarget& target) const
{
    NoteBookPages& notebook = m_game.GetBooks().GetNoteBookPages();
    NoteBookPage* page = notebook.GetPage(target.pageIndex);
    if (!page || page->GetEntryCount() == 0)
        return;
    notebook.SetCurrentPageIndex(target.pageIndex);
    page->TurnToSheet(page->FindEntry(target.sheetName));
    m_game.GetBooks().OpenNotebook();
}

bool CChapterHints::ShowLocalHint(CLocation& location)
{
    const CHintSearch search(m_game);
    HintTargets targets = search.CollectObjectHints(location);
    const bool isObjectHint = !targets.empty();
    if (targets.empty())
        targets = search.CollectForcedHints(location);
    if (targets.empty())
        targets = search.CollectInventoryUseHints(location);
    if (targets.empty())
        return false;

    const CHintTarget& target = isObjectHint && location.HasHiddenObjects() ? PickHintTarget(targets) : targets.front();
    const bool isFree = isObjectHint && target.object->isBackObject;
    if (ShowHintForObject(*target.object, target.dataObject) && !isFree)
        charge = 0;
    SurveyPress(m_game, location.HasHiddenObjects(), location, NameObject(*target.object));
    return true;
}

bool CChapterHints::ShowWayHint(CLocation& location)
{
    const HintTargets targets = CHintSearch(m_game).CollectOtherLocationHints(location);
    if (targets.empty())
        return false;

    // Close-ups come first, and only they cost the charge.
    const auto closeUp =
        std::ranges::find_if(targets, [](const CHintTarget& target) { return target.location->GetBackgroundPlace(); });
    CQuestObject& way = *(closeUp != targets.end() ? *closeUp : targets.front()).object;
    if (ShowHintForObject(way, nullptr) && closeUp != targets.end())
        charge = 0;
    SurveyPress(m_game, false, location, NameObject(way));
    return true;
}

bool CChapterHints::ShowHintForObject(CQuestObject& object, CQuestObject* source) const
{
    CHintIndicators& indicators = m_game.GetCurrentLocation()->GetHintIndicators();
    if (indicators.FindHintIndicator(&object, source))
        return false;
    indicators.ShowHintAtObject(object, source);
    return true;
}
