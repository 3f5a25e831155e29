#include "game/minigames/spider_web.h"

#include "engine/core/exception.h"
#include "engine/geometry/polygon.h"
#include "game/minigames/place_checks.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace
{

/// The children of a group that are named by the stem and 0, 1, 2 and so on.
std::vector<CPlaceObjectNode*> NumberedChildren(const PlaceChecks& place, int stage, const char* group,
                                                const char* stem)
{
    // An empty group is left to the checks of the web: no spider then holds a thread, and no threads cross.
    const PlaceNodeList children = place.Children(place.Object(FormatString("stage%d", stage), group));
    std::vector<CPlaceObjectNode*> numbered;
    while (CPlaceObjectNode* child = children.Find(FormatString("%s%d", stem, numbered.size())))
        numbered.push_back(child);
    return numbered;
}

} // namespace

SpiderWeb::Spider::Spider(const CPlaceObjectNode& node) : PieceBox(node), object(&node) {}

SpiderWeb::SpiderWeb(const PlaceChecks& place, int stage)
{
    for (CPlaceObjectNode* object : NumberedChildren(place, stage, "spiders", "spider"))
        m_spiders.emplace_back(*object);

    for (const CPlaceObjectNode* object : NumberedChildren(place, stage, "connections", "connection"))
    {
        const Thread thread = ResolveThread(object->GetCurvePoints());
        if (thread.first < 0 || thread.second < 0 || thread.first == thread.second)
            throw CException("На стадии stage%d Minigame-spiders связь connection%d не нашла объект!", stage,
                             m_threads.size());
        m_threads.push_back(thread);
    }

    if (!UpdateCrossings())
        throw CException("Нет пересечений связей в стадии stage%d Minigame-spiders!", stage);
}

SpiderWeb::Thread SpiderWeb::ResolveThread(const std::vector<CVector2>& curve) const
{
    if (curve.size() < 2)
        return {};
    Thread thread{FindSpiderAt(curve[0]), FindSpiderAt(curve[1])};
    // A curve may have been begun with two clicks on the same spider.
    if (thread.first == thread.second && curve.size() > 2)
        thread.second = FindSpiderAt(curve[2]);
    return thread;
}

int SpiderWeb::FindSpiderAt(CVector2 point) const
{
    int index = static_cast<int>(m_spiders.size()) - 1;
    while (index >= 0 && !m_spiders[index].Contains(CPoint::FromVector2(point)))
        --index;
    return index;
}

void SpiderWeb::MoveSpider(int index, CPoint center, const CRect& keptClear)
{
    Spider& moved = m_spiders[index];
    const auto isFreeAt = [&](CPoint at) {
        return !moved.RectAt(at).Intersects(keptClear) && std::ranges::none_of(m_spiders, [&](const Spider& other) {
            return &other != &moved && moved.RectAt(at).Intersects(other.Rect());
        });
    };
    if (isFreeAt(center))
    {
        moved.center = center;
        return;
    }
    // Where another spider is in the way it comes as near as it can, to the last free spot on the straight way there,
    // however far the pointer went since the last frame: a spider passed over on the way does not hold it back.
    const CPoint from = moved.center;
    const CVector2 way = (center - from).ToVector2();
    const int steps = static_cast<int>(std::ceil(std::max(std::abs(way.x), std::abs(way.y))));
    for (int step = 1; step < steps; ++step)
    {
        const CPoint at = from + CPoint::FromVector2(way * (static_cast<float>(step) / static_cast<float>(steps)));
        if (isFreeAt(at))
            moved.center = at;
    }
}

bool SpiderWeb::UpdateCrossings()
{
    const auto segmentOf = [this](const Thread& thread) {
        return Geometry::CSegment{m_spiders[thread.first].center.ToVector2(),
                                  m_spiders[thread.second].center.ToVector2()};
    };
    for (Thread& thread : m_threads)
        thread.crossing = std::ranges::any_of(m_threads, [&](const Thread& other) {
            return !other.EndsAt(thread.first) && !other.EndsAt(thread.second) &&
                   SegmentsIntersect(segmentOf(thread), segmentOf(other));
        });
    return std::ranges::any_of(m_threads, &Thread::crossing);
}
