#include "game/puzzles/quest_handle_object.h"

#include "engine/core/archive.h"
#include "engine/graphics/draw_params.h"
#include "engine/input/mouse.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/part_game.h"
#include "game/common/game_services.h"

#include <algorithm>

using namespace Engine;

namespace
{

constexpr double kGlideSecondsPerPixel = 0.01;

} // namespace

void CQuestHandleObject::Serialize(CArchive& archive)
{
    CQuestObject::Serialize(archive);
    archive.Serialize(m_stopIndex);
    if (archive.IsWriting())
        return;
    CheckStopIndex();
    m_stateJustLoaded = true;
}

void CQuestHandleObject::SetTransform(const Pose& pose)
{
    CQuestObject::SetTransform(pose);
    GrowBoundsByHandle();
}

void CQuestHandleObject::GrowBoundsByHandle()
{
    GrowBoundsUpAndDown(GetHandleSize().y / 2);
}

CVector2 CQuestHandleObject::GetHandleSize() const
{
    return GetSprite() ? GetSprite()->GetFrameSize().ToVector2() : CVector2();
}

int32_t CQuestHandleObject::ReadStopCount(int32_t least) const
{
    constexpr int32_t kMost = 1000;
    const int32_t count = GetBlockProperties().GetInt("SliderNumHours");
    if (count < least || count > kMost)
        throw CException("Block '%s' cannot have %d stops", GetBlockName(), count);
    return count;
}

void CQuestHandleObject::CheckStopIndex() const
{
    if (m_stopIndex < kNoStop || m_stopIndex >= std::ssize(m_stops))
        throw CException("Block '%s' has no stop %d", GetBlockName(), m_stopIndex);
}

int32_t CQuestHandleObject::FindNearestStop(const CVector2& point) const
{
    const auto distance = [&](const CVector2& stop) { return (stop - point).LengthSquared(); };
    return static_cast<int32_t>(std::ranges::min_element(m_stops, {}, distance) - m_stops.begin());
}

float CQuestHandleObject::ClampToTrack(float y) const
{
    return std::min(std::max(y, m_stops.front().y), m_stops.back().y);
}

CVector2 CQuestHandleObject::GetCursor() const
{
    return m_game.GetView().GetLocation().FromScreen(m_game.GetApplication().GetMouse().GetPosition().ToVector2());
}

void CQuestHandleObject::GlideFrom(const CVector2& point)
{
    m_stopIndex = FindNearestStop(point);
    m_glide = MakeTween({}, point.y, GetStop().y, 0, std::abs(point.y - GetStop().y) * kGlideSecondsPerPixel, 1, 1);
    m_glide->SetRelativeClock(true);
}

bool CQuestHandleObject::AdvanceGlide(double time, double step)
{
    m_glide->Update(time, step);
    if (m_glide->IsFinished())
        m_glide = nullptr;
    return !m_glide;
}
