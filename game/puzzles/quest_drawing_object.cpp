#include "game/puzzles/quest_drawing_object.h"

#include "engine/input/mouse.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/common/game_services.h"
#include "game/puzzles/drawing_board.h"
#include "game/puzzles/drawing_lock.h"
#include "sdk/place/place_object_node.h"

#include <cmath>

using namespace Engine;

CQuestDrawingObject::CQuestDrawingObject(CPartGame* game) : CQuestObject(game)
{
    settings.cursorType = CursorKind::Chalk;
}

CQuestDrawingObject::~CQuestDrawingObject() = default;

void CQuestDrawingObject::ReadBlock()
{
    m_board = std::make_unique<CDrawingBoard>(m_game.GetApplication(), GetPlaceObject().GetPlaceFile(),
                                              *m_game.GetResources().particles.objects);
}

void CQuestDrawingObject::Update(double time, double step, bool inCurrentLocation)
{
    CQuestObject::Update(time, step, inCurrentLocation);
    if (!inCurrentLocation || !enabled)
        return;

    const CMouse& mouse = m_game.GetApplication().GetMouse();
    const StepState& state = m_game.GetStepState();
    const CVector2 cursor = m_game.GetView().GetLocation().FromScreen(mouse.GetPosition().ToVector2());
    const CDrawingBoard::Input input{.pressed = state.EmptyHandedPress(),
                                     .held = state.RoomHold(),
                                     .cursor = {std::floor(cursor.x + 0.5f), std::floor(cursor.y + 0.5f)}};
    const std::optional<int32_t> symbol =
        m_board->Step(input, GetRequestedSymbol(), m_game.GetClock().GetInterfaceTime(), step);

    if (m_board->IsCursorInField())
        m_game.GetStepState().cursorKind = CursorKind::Link;
    if (symbol)
        NotifyLocationLogicObject(m_game, DrawingObjectEvent(*this, *symbol));
}

int32_t CQuestDrawingObject::GetRequestedSymbol() const
{
    const auto* lock =
        dynamic_cast<const CQuestLogicObjectChapter4DrawingLock*>(m_game.GetCurrentLocation()->GetLogicObject());
    return lock ? lock->GetNextSymbol() : CGestureRecognizer::kNoSymbol;
}

void CQuestDrawingObject::Draw(float alpha, Graphics::CDrawList&)
{
    m_board->Draw(alpha);
}
