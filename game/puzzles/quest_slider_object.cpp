#include "game/puzzles/quest_slider_object.h"

#include "engine/graphics/draw_list.h"
#include "engine/input/mouse.h"
#include "game/chapter/location_change.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/common/game_services.h"
#include "sdk/place/place_object_node.h"

using namespace Engine;

namespace
{
/// Where a slider starts, unless it is shown while the player is in its room: then it takes the stop under the pointer.
constexpr int32_t kFirstStop = 0;
constexpr int kUntouchedFrame = 0;
constexpr int kAnswerFrame = 1;
/// A slider that the player has left at a wrong stop must not look like one not yet moved.
constexpr int kWrongFrame = 2;
} // namespace

void CQuestSliderObject::ReadBlock()
{
    const int32_t count = ReadStopCount(1);
    const CRectF box = GetPlaceObject().GetPixelRect().ToRectF();
    m_stops.clear();
    for (int32_t stop = 0; stop < count; ++stop)
        m_stops.emplace_back(box.Center().x,
                             box.top + static_cast<float>(stop) * box.Height() / static_cast<float>(count));
    m_answer = GetBlockProperties().GetInt("SliderAnswer1");
    GrowBoundsByHandle();
}

void CQuestSliderObject::Notify()
{
    if (!enabled)
        return;
    const bool matched = m_stopIndex == m_answer;
    NotifyLocationLogicObject(m_game, SliderObjectEvent(*this, matched));
    m_solved = matched;
}

void CQuestSliderObject::Update(double time, double step, bool inCurrentLocation)
{
    CQuestObject::Update(time, step, inCurrentLocation);
    if (!inCurrentLocation || m_game.GetLocationChange().IsLocationTransitionRunning())
    {
        // Shown while the player is elsewhere, it was not seen being shown: it keeps its stop, or takes its first, not
        // the one nearest to where the pointer happens to be in another room.
        if (IsVisible())
            m_hideSeen = false;
        return;
    }

    if (std::exchange(m_stateJustLoaded, false))
    {
        // A showing that the save hurried on was not seen either.
        m_hideSeen = false;
        // Whether the player moved it is not saved. The story shows its sliders in their room only from above their
        // tracks (the gates from their socket), so that each starts at its first stop: one that stands lower has been
        // moved, and one moved back to the top reads as untouched again.
        m_moved = m_stopIndex != kNoStop && m_stopIndex != kFirstStop;
        Notify();
    }
    if (m_solved)
        return;
    if (!IsVisible())
    {
        m_hideSeen = true;
        return;
    }

    NoticeChanges();
    if (m_glide)
    {
        if (AdvanceGlide(time, step))
            Notify();
    }
    else if (m_grab)
    {
        UpdateDrag();
    }
    else if (m_stopIndex != kNoStop)
    {
        UpdateRest();
    }
}

void CQuestSliderObject::NoticeChanges()
{
    if (std::exchange(m_disabledSeen, !enabled))
        Notify();
    if (std::exchange(m_hideSeen, false))
    {
        m_stopIndex = FindNearestStop(GetCursor());
        m_moved = false;
        Notify();
    }
    else if (m_stopIndex == kNoStop)
    {
        // Shown before its room was ever entered, or while the player was elsewhere, it was not seen being shown: it
        // starts at its first stop, not where the pointer happens to be in another room.
        m_stopIndex = kFirstStop;
        Notify();
    }
}

void CQuestSliderObject::UpdateDrag()
{
    m_game.GetStepState().cursorKind = CursorKind::Finger;
    if (m_game.GetApplication().GetMouse().IsButtonDown(MouseButton::Left))
        return;
    const int32_t from = m_stopIndex;
    GlideFrom({GetStop().x, GetHandleY()});
    m_grab.reset();
    // A click on the handle, or a drag that comes back, leaves it as it was.
    m_moved = m_moved || m_stopIndex != from;
}

void CQuestSliderObject::UpdateRest()
{
    const CVector2 cursor = GetCursor();
    if (!GetBounds().Contains(cursor))
        return;

    const CVector2 reach = GetHandleSize() * 0.5f;
    if (std::abs(cursor.x - GetStop().x) <= reach.x && std::abs(cursor.y - GetStop().y) <= reach.y)
        m_game.GetStepState().cursorKind = CursorKind::Finger;
    if (m_game.GetStepState().EmptyHandedPress())
        m_grab = cursor;
}

float CQuestSliderObject::GetHandleY() const
{
    if (m_glide)
        return ClampToTrack(m_glide->GetValue());
    return ClampToTrack(GetStop().y + (m_grab ? GetCursor().y - m_grab->y : 0.0f));
}

int CQuestSliderObject::FrameToShow() const
{
    if (!enabled)
        return kUntouchedFrame;
    if (m_stopIndex == m_answer)
        return kAnswerFrame;
    return m_moved ? kWrongFrame : kUntouchedFrame;
}

void CQuestSliderObject::Draw(float alpha, Graphics::CDrawList& list)
{
    Graphics::CDrawParams* sprite = GetSprite();
    if (!sprite || !IsVisible() || m_stopIndex == kNoStop)
        return;

    const int frame = FrameToShow();
    sprite->SetFrame(frame < sprite->GetFrameCount() ? frame : kUntouchedFrame);
    const float ownAlpha = static_cast<float>(ChannelToByte(GetPlaceObject().GetObject().GetColor().a)) / 255.0f;
    list.Draw(sprite->At(GetStop().x, GetHandleY()).Centered().Colored(PackedWhiteWithAlpha(ownAlpha * alpha)));
}
