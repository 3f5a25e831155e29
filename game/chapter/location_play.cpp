#include "game/chapter/location_play.h"

#include "engine/graphics/graphics.h"
#include "game/chapter/chapter_activities.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/empty_space.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/lock_uses.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/step_state.h"
#include "game/chapter/tutorial_balloon.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_object_node.h"

#include <algorithm>

namespace
{

/// How far above its target the tutorial's balloon points when the target may lie in the inventory.
constexpr int kTutorialLift = 25;
/// How far from the edge of a scene object the tutorial's balloon points, so that its tip leaves the object in view.
constexpr float kTutorialGap = 4;

class CLocationPlay
{
public:
    CLocationPlay(CPartGame& game, StepState& state)
        : m_game(game), m_state(state), m_location(*game.GetCurrentLocation()), m_panel(game.GetInventoryPanel()),
          m_isSearch(m_location.IsHiddenObjectScene() && m_location.HasHiddenObjects()),
          m_personWasSpeaking(game.GetCharacterDialog().GetDialog() != nullptr)
    {
    }

    void Run()
    {
        const bool inScene = GateInput();
        UpdateObjects(inScene);
        // Aimed anew at every step, wherever the pointer is: one left on the panel as the room changed must not keep
        // the tip pointing where the thing stood in the room before.
        AimTutorial();
        Hover();
        m_state.refusedByTutorial = IsAllRefusedByTutorial();
        if (m_state.refusedByTutorial && m_state.isLastStep && m_state.RoomPress())
            m_game.GetTutorialBalloon().AnswerRefusedPress();
        if (m_state.hovered.empty() || m_state.refusedByTutorial)
            PointAtEmptySpace(m_game, m_state);
        else if (m_state.isLastStep && m_state.RoomPress())
            Click();
        if (IsUseLeftToTheLock(m_game, m_state))
            AnswerUseLeftToTheLock(m_game);

        UpdateInventoryPanel();
        UpdateDialogs();
        m_game.GetEmptyClicks().UpdateEmptyClicks(m_state);
        m_game.GetActivities().StartAtPrefixedBlock(m_state.logicTime, m_state.logicStep);
    }

private:
    /// True when the cursor is in the scene.
    bool GateInput()
    {
        if (m_location.IsBlockingSceneRunning() || m_state.overHud)
            m_state.leftPress = m_state.rightPress = false;
        if (m_game.GetNotices().GetLocationCompleteDialog())
        {
            m_state.leftPress = false;
            m_state.overHud = true;
        }
        return !m_game.GetLocationChange().IsLocationTransitionRunning() && !m_game.IsDialogInTheWay() &&
               !m_state.overHud && !m_state.overPanel && !m_state.locationSceneRuns;
    }

    void UpdateObjects(bool inScene)
    {
        m_state.hovered.clear();
        m_state.active.clear();
        m_state.clicked = nullptr;
        m_state.drawQuestObjects = false;
        m_state.overFadingObject = false;

        const CLocation* const previous = m_game.GetLocationChange().GetPrevious();
        for (CQuestObject* object : m_game.GetQuestObjects().GetAll())
        {
            const bool isHere = object->location == &m_location;
            if (isHere && inScene)
                HitTest(*object);
            object->Update(m_state.logicTime, m_state.logicStep, isHere);
            if (m_state.leftRelease)
                object->PostUpdate(m_state.logicTime, m_state.logicStep, isHere);
            if ((isHere || (previous && object->location == previous)) && object->DrawsItself())
                m_state.drawQuestObjects = true;
        }
    }

    void HitTest(CQuestObject& object)
    {
        if (object.IsActive())
            m_state.active.push_back(&object);
        if (object.HitTestPoint(m_state.locationCursor) || (m_state.isCarrying && object.HitTestRect(m_state.useRect)))
            m_state.hovered.push_back(&object);
        else if (object.IsFadingAt(m_state.locationCursor))
            (m_game.TutorialAllowsClickOn(object) ? m_state.overFadingObject : m_overRefusedFadingObject) = true;
    }

    void AimTutorial()
    {
        Engine::CPoint& point = m_state.tutorialTarget = StepState::kNoTutorialTarget;
        m_state.tutorialBelow.reset();
        m_state.tutorialAim.reset();
        const Tutorial* tutorial = m_game.GetTutorial();
        const std::optional<TutorialTarget> target = tutorial ? tutorial->GetObjectToFind() : std::nullopt;
        if (!target)
            return;

        // Only a thing of this room: a step that lets the player walk away must not point at a place in another
        // room's view where the thing would stand.
        for (const CQuestObject* object : m_game.GetQuestObjects().GetAll())
        {
            if (target->onlyInInventory || object->location != &m_location || object->GetBlockName() != target->name)
                continue;
            AimAtSceneObject(*object);
        }
        if (!target->onlyInBackground)
        {
            // A thing in the panel is pointed at from above its cell; one in the room keeps its aim.
            if (const std::optional<Engine::CPoint> cell = m_panel.FindCellOfNamedObject(target->name))
            {
                point = *cell;
                point.y -= kTutorialLift;
                m_state.tutorialBelow.reset();
                m_state.tutorialAim.reset();
            }
        }
    }

    /// From just above the object, with the balloon standing over it; from just below when the whole object lies in
    /// the upper half of the screen, with the balloon hanging under it.
    void AimAtSceneObject(const CQuestObject& object)
    {
        const Engine::CRectF bounds = object.GetBounds();
        const float middle = (bounds.left + bounds.right) / 2;
        const ViewTransform& view = m_game.GetView().GetLocation();
        const Engine::CVector2 top = view.ToScreen({middle, bounds.top});
        const Engine::CVector2 bottom = view.ToScreen({middle, bounds.bottom});
        const bool below = bottom.y + kTutorialGap < m_game.GetView().GetScreenSize().y / 2;
        const StepState::TutorialAim aim{
            .bounds = Engine::CRectF::FromPoints(view.ToScreen(bounds.TopLeft()), view.ToScreen(bounds.BottomRight())),
            .above = Engine::CPoint::FromVector2({top.x, top.y - kTutorialGap}),
            .below = Engine::CPoint::FromVector2({bottom.x, bottom.y + kTutorialGap})};
        m_state.tutorialBelow = below;
        m_state.tutorialAim = aim;
        m_state.tutorialTarget = below ? aim.below : aim.above;
    }

    bool IsAllRefusedByTutorial() const
    {
        if (m_state.hovered.empty())
            return m_overRefusedFadingObject && !m_state.overFadingObject;
        return std::ranges::none_of(m_state.hovered,
                                    [&](const CQuestObject* object) { return m_game.TutorialAllowsClickOn(*object); });
    }

    void Hover()
    {
        for (CQuestObject* object : m_state.hovered)
        {
            if (m_game.TutorialAllowsClickOn(*object))
                object->OnHover(m_state.logicTime, m_state.logicStep);
        }
    }

    /// A picture list offers only the objects that it shows at the moment.
    bool IsWithheld(const CQuestObject& object) const
    {
        return m_location.HasHiddenObjects() && m_location.GetHiddenObjectList().IsPictureList() &&
               object.settings.classicHiddenObject && !m_panel.GetList().IsShownInPictureList(m_location, object);
    }

    struct Choice
    {
        CQuestObject* clicked = nullptr;
        /// The press stopped at a thing that the tutorial holds back, though one beneath it may be let be.
        bool refusedByTutorial = false;
    };

    /// A held thing that may go deeper goes to the first object that takes it; where none does, to the first that is
    /// taken whatever is held, and else to the lowest.
    Choice ChooseClicked() const
    {
        const std::vector<CQuestObject*>& hovered = m_state.hovered;
        const CQuestObject* carried = m_panel.GetSelected();
        const CLogicRunner& runner = m_game.GetLogicRunner();
        CQuestObject* takenWhateverIsHeld = nullptr;
        for (size_t index = hovered.size(); index-- > 0;)
        {
            CQuestObject* candidate = hovered[index];
            if (IsWithheld(*candidate))
                continue;
            if (!m_game.TutorialAllowsClickOn(*candidate))
                return {.clicked = nullptr, .refusedByTutorial = true};
            if (carried && candidate->settings.skipIfInventoryObjectApplied && hovered.size() > 1)
                candidate = hovered[hovered.size() - 2];

            const bool mayGoDeeper = carried && carried->settings.applyForAllHoveredObjects && index > 0;
            if (mayGoDeeper && !m_location.HasHiddenObjects() && !runner.CanApplySelectionToHovered(*candidate))
            {
                if (!takenWhateverIsHeld && runner.TakesWhateverIsHeld(*candidate))
                    takenWhateverIsHeld = candidate;
                continue;
            }
            if (takenWhateverIsHeld && !runner.CanApplySelectionToHovered(*candidate))
                return {.clicked = takenWhateverIsHeld};
            return {.clicked = candidate};
        }
        return {.clicked = takenWhateverIsHeld};
    }

    void Click()
    {
        const Choice choice = ChooseClicked();
        m_state.clicked = choice.clicked;
        if (!m_state.clicked)
        {
            if (choice.refusedByTutorial)
                m_game.GetTutorialBalloon().AnswerRefusedPress();
            return;
        }
        const CQuestObject* carried = m_panel.GetSelected();
        if (carried && !m_state.clicked->AnswersClickWith(*carried))
            m_game.GetLogicRunner().OnQuestObjectClicked(*m_state.clicked, m_state.logicTime, m_state.logicStep);
        else
            m_state.clicked->OnClick(m_state.logicTime, m_state.logicStep);
        m_game.GetEmptyClicks().ResetEmptyClicks();
    }

    void UpdateInventoryPanel()
    {
        const bool busy = m_game.IsBusy();
        const bool clickable = !busy && !m_isSearch;
        const Engine::CPoint cursor = m_state.panelCursor;
        m_panel.Step(m_game.IsListModeWanted(*m_game.GetCurrentLocation()), clickable, m_state.logicTime,
                     m_state.logicStep);
        if (clickable)
        {
            m_panel.UpdateHover(cursor, m_state.logicStep);
            if (m_state.isLastStep && (m_state.leftPress || m_state.rightPress))
                m_panel.OnClick(!m_state.leftPress, cursor, m_state.logicTime, m_state.logicStep);
        }
        if (!busy && (m_state.debugClickOne || (m_state.debugClickAll && m_isSearch)))
            ClickForDebugKey();
    }

    void ClickForDebugKey()
    {
        // A copy: the last find may end the search.
        const std::vector<CQuestObject*> objects =
            m_isSearch ? m_location.GetHiddenObjectList().GetObjects() : m_game.GetQuestObjects().GetAll();
        for (CQuestObject* object : objects)
        {
            const bool isItem = object->location == &m_location && object->settings.hasInventoryPosition;
            if (!(m_isSearch || isItem) || !object->enabled || object->found)
                continue;
            object->OnClick(m_state.logicTime, m_state.logicStep);
            if (!m_isSearch || !m_state.debugClickAll)
                return;
        }
    }

    void UpdateDialogs()
    {
        const int panelTop = m_game.GetView().GetScreenSize().y - m_panel.GetLayout().cellArea.Height();
        m_state.overInterface =
            m_state.overPanel || m_state.overHud || m_state.screenCursor.y > static_cast<float>(panelTop);

        m_game.GetHud().UpdateHudCommands(m_state);
        m_game.GetCharacterDialog().UpdateCharacterDialog(IsClickForPerson(), m_state);
        m_game.GetBooks().UpdateNoteBook(m_state);
        m_game.GetBooks().UpdateGuide(m_state);
        m_game.GetNotices().CloseAnswered(m_state);
    }

    /// An open dialog has cleared the step's press, so the person's listens to the mouse itself.
    bool IsClickForPerson() const
    {
        if (m_game.GetCharacterDialog().GetDialog())
            return m_state.UnspentPress();
        return !m_personWasSpeaking && m_state.leftPress;
    }

    CPartGame& m_game;
    StepState& m_state;
    CLocation& m_location;
    CInventoryPanel& m_panel;
    bool m_isSearch;
    bool m_personWasSpeaking;
    /// A thing that the tutorial does not let be clicked yet fades under the cursor.
    bool m_overRefusedFadingObject = false;
};

} // namespace

void PlayLocation(CPartGame& game, StepState& state)
{
    CLocationPlay(game, state).Run();
}
