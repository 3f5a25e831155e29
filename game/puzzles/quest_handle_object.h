#pragma once

#include "game/common/timeline.h"
#include "game/objects/quest_object.h"

/// A quest object that draws a handle, which the player drags along a track and which then glides to a stop.
class CQuestHandleObject : public CQuestObject
{
public:
    static constexpr int32_t kNoStop = -1;

    using CQuestObject::CQuestObject;

    /// From the top, in location coordinates.
    const std::vector<Engine::CVector2>& GetStops() const { return m_stops; }
    int32_t GetStopIndex() const { return m_stopIndex; }
    bool IsGliding() const { return static_cast<bool>(m_glide); }

    /// A saved stop that the track lacks throws.
    void Serialize(Engine::CArchive& archive) override;
    void OnClick(double, double) override {}
    bool AnswersClickWith(const CQuestObject&) const override { return false; }
    bool DrawsItself() const override { return true; }
    bool ShowsHoverCursor() const override { return false; }

protected:
    void SetTransform(const Pose& pose) override;
    /// Makes room for the handle at either end of the track.
    void GrowBoundsByHandle();
    /// Of the sprite's current frame.
    Engine::CVector2 GetHandleSize() const;

    /// The integer "SliderNumHours"; throws, naming the block, when it is below `least`.
    int32_t ReadStopCount(int32_t least) const;
    /// Throws, naming the block, for an index that is neither a stop's nor `kNoStop`.
    void CheckStopIndex() const;
    const Engine::CVector2& GetStop() const { return m_stops[static_cast<size_t>(m_stopIndex)]; }
    int32_t FindNearestStop(const Engine::CVector2& point) const;
    float ClampToTrack(float y) const;
    /// In location coordinates.
    Engine::CVector2 GetCursor() const;

    /// Picks the stop nearest to the point and sets off for it.
    void GlideFrom(const Engine::CVector2& point);
    /// While gliding. True on arrival.
    bool AdvanceGlide(double time, double step);

    std::vector<Engine::CVector2> m_stops;
    int32_t m_stopIndex = kNoStop;
    /// Over the handle's y.
    TweenRef m_glide;
};
