#include "game/chapter/tutorial_balloon.h"

#include "engine/controls/controls_manager.h"
#include "engine/core/float_to_int.h"
#include "game/chapter/chapter_dialogs.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/common/game_player_profile.h"
#include "game/common/quest_hint_dlg.h"
#include "game/common/screen_drawing.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_glim_node.h"

namespace
{
constexpr int kTutorialChapter = 2;
}

CTutorialBalloon::CTutorialBalloon(CPartGame& game) : CChapterComponent(game) {}

CTutorialBalloon::~CTutorialBalloon()
{
    DestroyDialog(m_balloon);
}

void CTutorialBalloon::Load()
{
    if (m_game.GetChapterNumber() == kTutorialChapter && !m_game.GetProfile().tutorialOff)
        m_tutorial =
            std::make_unique<Tutorial>("xml/tutorial.xml", *m_game.GetResources().placeHolder, m_game.GetSettings());
}

void CTutorialBalloon::CreateTutorialBalloon()
{
    const ChapterResources& resources = m_game.GetResources();
    m_balloon = BuildDialog<CQuestHintDlg>(m_game, GetDialogLayer(m_game, "QuestHintDlg"), resources.fonts.smallWhite);
    m_balloon->SetupFrame(*resources.sprites.game, resources.fonts.smallWhite, TipTail::LeftBottom);
    m_balloon->SetVisible(true);
    m_balloon->BringToFront();
}

void CTutorialBalloon::AnswerRefusedPress()
{
    if (!m_balloon)
        return;
    m_tutorial->NudgeHint();
    // A player who looks at what was pressed may miss the balloon's shake; a word on the line says why nothing came.
    // A remark that still stands is left to be read.
    CMessageLine& line = m_game.GetMessageLine();
    if (!line.IsShowing())
        line.ShowMessage(m_game.GetText("TUTORIAL_HELD_BACK"));
}

void CTutorialBalloon::UpdateTutorialBalloon()
{
    if (!m_tutorial)
        return;
    const StepState& state = m_game.GetStepState();
    const Engine::CPoint target = state.tutorialTarget;
    const bool shown =
        !m_tutorial->GetText().empty() && m_tutorial->GetHintAlpha() != 0 && target.x != StepState::kNoTutorialTarget.x;
    ShowStepObject(shown);
    if (!shown)
    {
        DestroyDialog(m_balloon);
        return;
    }

    if (!m_balloon)
        CreateTutorialBalloon();
    m_balloon->SetBalloonText(m_game.GetText(m_tutorial->GetText()));
    m_balloon->ResetLayout();
    m_balloon->FitToText();
    if (state.tutorialBelow && state.tutorialAim)
        PlaceClearOfTheRoom(state);
    else if (state.tutorialBelow)
        m_balloon->PlaceOnSide(target.x, target.y, *state.tutorialBelow);
    else
        m_balloon->PlaceAt(true, target.x, target.y);
    // Placed afresh each step, so the shake of a nudge leaves it where it belongs.
    if (const int32_t shake = Engine::RoundToInt(m_tutorial->GetHintShake()); shake != 0)
    {
        Engine::CRect rect = m_balloon->GetRect();
        rect.Offset(shake, 0);
        m_balloon->SetRect(rect);
    }
}

void CTutorialBalloon::PlaceClearOfTheRoom(const StepState& state)
{
    const StepState::TutorialAim& aim = *state.tutorialAim;
    const bool below = *state.tutorialBelow;
    const int32_t half = m_game.GetView().GetScreenSize().x / 2;
    struct Placing
    {
        bool below;
        bool mirrored;
    };
    const auto pointFor = [&](bool under) { return under ? aim.below : aim.above; };
    // Each placing moves the balloon from where its layout leaves it.
    const auto place = [&](const Placing& placing) {
        const Engine::CPoint point = pointFor(placing.below);
        m_balloon->ResetLayout();
        m_balloon->FitToText();
        m_balloon->PlaceOnSides(point.x, point.y, placing.below, placing.mirrored);
    };
    const bool mirrored = pointFor(below).x > half;
    const bool otherMirrored = pointFor(!below).x > half;
    const Placing placings[] = {
        {below, mirrored}, {below, !mirrored}, {!below, otherMirrored}, {!below, !otherMirrored}};

    std::optional<Placing> best;
    float leastCover = 0;
    for (const Placing& placing : placings)
    {
        place(placing);
        const std::optional<float> cover = MeasureCover(state);
        if (cover && (!best || *cover < leastCover))
        {
            best = placing;
            leastCover = *cover;
        }
    }
    place(best.value_or(placings[0]));
}

std::optional<float> CTutorialBalloon::MeasureCover(const StepState& state) const
{
    const Engine::CRectF balloon = m_balloon->GetScreenRect().ToRectF();
    const Engine::CPoint screen = m_game.GetView().GetScreenSize();
    const ViewTransform& panel = m_game.GetView().GetInterface();
    const float panelTop = panel.ToScreen(m_game.GetInventoryPanel().GetPanelRect().TopLeft().ToVector2()).y;
    if (balloon.left < 0 || balloon.top < 0 || balloon.right > static_cast<float>(screen.x) ||
        balloon.bottom > panelTop)
        return std::nullopt;

    // Over the very thing that the step asks for, the balloon would hide the click that it asks for.
    Engine::CRectF covered;
    if (balloon.Intersection(state.tutorialAim->bounds, covered))
        return std::nullopt;

    const ViewTransform& room = m_game.GetView().GetLocation();
    float cover = 0;
    for (const CQuestObject* object : state.active)
    {
        const Engine::CRectF bounds = object->GetBounds();
        const Engine::CRectF drawn =
            Engine::CRectF::FromPoints(room.ToScreen(bounds.TopLeft()), room.ToScreen(bounds.BottomRight()));
        if (object->IsVisible() && drawn.Width() > 0 && drawn.Height() > 0 && balloon.Intersection(drawn, covered))
            cover += covered.Width() * covered.Height() / (drawn.Width() * drawn.Height());
    }
    return cover;
}

void CTutorialBalloon::ShowStepObject(bool shown) const
{
    CPlaceObjectNode* object = m_tutorial->GetShowPlaceObject();
    if (!object)
        return;
    object->SetAlpha(m_tutorial->GetHintAlpha());
    const bool fadingOut = m_tutorial->IsHintFading() && !m_tutorial->IsHintFadingIn();
    if (object->IsEmitter())
        object->AsGlimObject().SetEmitting(shown && !fadingOut);
    else
        object->SetHidden(!shown);
}

void CTutorialBalloon::DrawTutorialBalloon()
{
    if (!m_balloon)
        return;
    const ScopedDrawAlpha faded(m_game.GetGraphics(), m_tutorial->GetHintAlpha());
    m_game.GetApplication().GetControlsManager().Render(m_balloon.Get());
}
