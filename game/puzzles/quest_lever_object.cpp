#include "game/puzzles/quest_lever_object.h"

#include "engine/core/archive.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/mouse.h"
#include "game/chapter/chapter_effects.h"
#include "game/chapter/location_change.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/place/place_object_node.h"

#include <utility>

using namespace Engine;

void CQuestLeverObject::ReadBlock()
{
    const int32_t count = ReadStopCount(2);
    const CPlaceObjectNode& node = GetPlaceObject();
    if (node.GetPointPropertyCount() < 2 || node.GetPointProperty(0).y == node.GetPointProperty(1).y)
        throw CException("Block '%s' needs a track of two points at different heights", GetBlockName());

    const CVector2 first = node.GetPointProperty(1);
    const CVector2 track = node.GetPointProperty(0) - first;
    m_stops.clear();
    for (int32_t stop = 0; stop < count; ++stop)
        m_stops.push_back(first + track * static_cast<float>(stop) / static_cast<float>(count - 1));

    const CSettings& properties = GetBlockProperties();
    m_stopIndex = properties.GetOr("SliderCurrentHour", kNoStop);
    CheckStopIndex();
    m_grabSize = CPoint(properties.GetInt("SliderWidth"), properties.GetInt("SliderHeight")).ToVector2();
    GrowBoundsByHandle();
}

void CQuestLeverObject::Serialize(CArchive& archive)
{
    CQuestHandleObject::Serialize(archive);
    archive.Serialize(m_locked);
}

void CQuestLeverObject::Notify(bool arrived)
{
    if (enabled)
        NotifyLocationLogicObject(m_game, LeverObjectEvent(*this, m_stopIndex, arrived));
}

void CQuestLeverObject::Update(double time, double step, bool inCurrentLocation)
{
    CQuestObject::Update(time, step, inCurrentLocation);
    if (!inCurrentLocation || m_game.GetLocationChange().IsLocationTransitionRunning())
        return;

    if (std::exchange(m_stateJustLoaded, false))
        Notify(false);
    if (!IsVisible())
    {
        m_hideSeen = true;
        PlayEffectIfAsked();
        return;
    }

    NoticeChanges();
    if (m_glide)
    {
        if (AdvanceGlide(time, step))
            Notify(true);
        return;
    }
    if (m_dragging)
        UpdateDrag();
    else
        UpdateRest();
    PlayEffectIfAsked();
}

void CQuestLeverObject::NoticeChanges()
{
    if (std::exchange(m_disabledSeen, !enabled))
        Notify(false);
    if (std::exchange(m_hideSeen, false))
    {
        m_stopIndex = FindNearestStop(GetCursor());
        Notify(false);
    }
}

void CQuestLeverObject::UpdateDrag()
{
    if (!m_locked)
    {
        m_game.GetStepState().cursorKind = CursorKind::Finger;
        if (m_game.GetApplication().GetMouse().IsButtonDown(MouseButton::Left))
            return;
    }
    GlideFrom(GetHandlePoint());
    m_dragging = false;
}

void CQuestLeverObject::UpdateRest()
{
    const CVector2 cursor = GetCursor();
    if (m_locked || m_stopIndex == kNoStop || !GetBounds().Contains(cursor) || !GetGrabRect().Contains(cursor))
        return;
    m_game.GetStepState().cursorKind = CursorKind::Finger;
    m_dragging = m_game.GetStepState().EmptyHandedPress();
}

void CQuestLeverObject::PlayEffectIfAsked()
{
    if (!std::exchange(m_playEffect, false) || m_stopIndex == kNoStop)
        return;
    const CVector2 center = GetGrabRect().Center();
    m_game.GetEffects().CreateLocationEffect("minigame_levers_lever")->SetPosition(center.x, center.y);
}

CVector2 CQuestLeverObject::GetTrackPoint(float y) const
{
    const CVector2& first = m_stops.front();
    const CVector2 track = m_stops.back() - first;
    return {first.x + (y - first.y) / track.y * track.x, y};
}

CVector2 CQuestLeverObject::GetHandlePoint() const
{
    if (m_dragging)
        return GetTrackPoint(ClampToTrack(GetCursor().y));
    return m_glide ? GetTrackPoint(m_glide->GetValue()) : GetStop();
}

CRectF CQuestLeverObject::GetGrabRect() const
{
    const CVector2 corner = GetStop() - GetHandleSize() * 0.5f;
    return CRectF::FromPoints(corner, corner + m_grabSize);
}

float CQuestLeverObject::FractionalStop() const
{
    if (m_dragging || m_glide)
    {
        // Both ends count: a handle held at the last stop is there, although its index still names the old one.
        const float y = GetHandlePoint().y;
        for (size_t stop = 0; stop + 1 < m_stops.size(); ++stop)
        {
            if (m_stops[stop].y <= y && y <= m_stops[stop + 1].y)
                return static_cast<float>(stop) + (y - m_stops[stop].y) / (m_stops[stop + 1].y - m_stops[stop].y);
        }
    }
    return static_cast<float>(m_stopIndex);
}

void CQuestLeverObject::Draw(float alpha, Graphics::CDrawList& list)
{
    const Graphics::CDrawParams* sprite = GetSprite();
    if (!sprite || !IsVisible() || m_stopIndex == kNoStop)
        return;
    const float ownAlpha = static_cast<float>(ChannelToByte(GetPlaceObject().GetObject().GetColor().a)) / 255.0f;
    list.Draw(
        sprite->At(GetHandlePoint()).WithFrame(0).Centered().Colored(PackedWhiteWithAlpha(ownAlpha * alpha)).Smooth());
}
