#include "sdk/spr/rect_packer.h"

#include "engine/core/exception.h"

#include <algorithm>

namespace SprSDK
{
namespace
{

using Engine::CRect;

bool LiesInside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

// A page is left only when nothing of the input fits it, and the input only shrinks: earlier pages need no second look.
void RectPacker::Pack()
{
    while (!m_input.empty())
    {
        const int page = GetPageCount();
        m_free = {m_page};
        while (const std::optional<Candidate> best = FindBestCandidate())
        {
            Occupy(best->rect);
            m_input.erase(m_input.begin() + static_cast<ptrdiff_t>(best->input));
            m_results.push_back({best->rect, best->turned, page});
        }
        if (GetPageCount() == page)
            throw Engine::CException("SprSDK::RectPacker::Pack() : FAILED : %d x %d fits no page",
                                     m_input.front().width, m_input.front().height);
    }
}

const RectPacker::Placement* RectPacker::TakeResult(int width, int height, bool turned)
{
    const Engine::CPoint size = turned ? Engine::CPoint(height, width) : Engine::CPoint(width, height);
    const auto found = std::ranges::find_if(m_results, [&](const Placement& result) {
        return !result.taken && result.turned == turned && result.rect.Size() == size;
    });
    if (found == m_results.end())
        return nullptr;
    found->taken = true;
    return &*found;
}

std::optional<RectPacker::Candidate> RectPacker::FindBestCandidate() const
{
    std::optional<Candidate> best;
    const auto consider = [&](size_t input, const CRect& free, int width, int height, bool turned) {
        const std::pair<int, int> score = std::minmax({free.Width() - width, free.Height() - height});
        if (score.first >= 0 && (!best || score < best->score))
            best = Candidate{input, {free.left, free.top, free.left + width, free.top + height}, turned, score};
    };
    for (size_t input = 0; input < m_input.size(); ++input)
    {
        const Size& size = m_input[input];
        for (const CRect& free : m_free)
        {
            consider(input, free, size.width, size.height, false);
            if (size.mayTurn && size.width != size.height)
                consider(input, free, size.height, size.width, true);
        }
    }
    return best;
}

void RectPacker::Occupy(const CRect& used)
{
    std::vector<CRect> pieces;
    for (const CRect& free : m_free)
    {
        if (!free.Intersects(used))
            continue;
        const CRect above(free.left, free.top, free.right, used.top);
        const CRect below(free.left, used.bottom, free.right, free.bottom);
        const CRect left(free.left, free.top, used.left, free.bottom);
        const CRect right(used.right, free.top, free.right, free.bottom);
        std::ranges::remove_copy_if(std::array{above, below, left, right}, std::back_inserter(pieces), &CRect::IsEmpty);
    }
    std::erase_if(m_free, [&](const CRect& free) { return free.Intersects(used); });
    m_free.insert(m_free.end(), pieces.begin(), pieces.end());
    PruneFreeRects();
}

/// Of two equal rectangles the later one stays.
void RectPacker::PruneFreeRects()
{
    std::vector<CRect> kept;
    for (const CRect& rect : m_free)
    {
        std::erase_if(kept, [&](const CRect& earlier) { return LiesInside(earlier, rect); });
        if (std::ranges::none_of(kept, [&](const CRect& earlier) { return LiesInside(rect, earlier); }))
            kept.push_back(rect);
    }
    m_free = std::move(kept);
}

} // namespace SprSDK
