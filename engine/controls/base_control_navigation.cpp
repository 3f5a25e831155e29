#include "engine/controls/base_control.h"
#include "engine/controls/controls_manager.h"

#include <algorithm>

namespace Engine::Controls
{
namespace
{

using Children = std::vector<CRefPointer<CBaseControl>>;

constexpr int kForward = 1;
constexpr int kBackward = -1;

CBaseControl* Step(const Children& children, const CBaseControl* child, int direction, bool wrap)
{
    if (children.empty())
        return nullptr;
    CBaseControl* start = (direction == kForward ? children.front() : children.back()).Get();
    if (!child)
        return start;

    const auto found = std::find(children.begin(), children.end(), child);
    if (found == children.end())
        return nullptr;
    const ptrdiff_t index = found - children.begin() + direction;
    if (index < 0 || index == std::ssize(children))
        return wrap ? start : nullptr;
    return children[static_cast<size_t>(index)].Get();
}

CBaseControl* StepToTabStop(const Children& children, const CBaseControl* from, int direction, bool wrap)
{
    // From null, one pass sees every child.
    wrap = wrap && from;
    CBaseControl* child = Step(children, from, direction, wrap);
    while (child && child != from && !child->HasStyle(Style::TabStop))
        child = Step(children, child, direction, wrap);
    return child;
}

void FocusTabStop(const CBaseControl& parent, int direction)
{
    const CBaseControl* focus = parent.GetManager().GetFocus();
    const CBaseControl* from = focus && focus->GetParent() == &parent ? focus : nullptr;
    if (CBaseControl* next = StepToTabStop(parent.GetChildren(), from, direction, true))
        next->SetFocus();
}

CPoint CenterOf(const CBaseControl& control)
{
    return (control.GetRect().TopLeft() + control.GetRect().BottomRight()) / 2;
}

/// Being in line counts before being near; of two that are equally far off the line, the upper or left one is nearer.
/// 0 when the offset does not point in the direction.
int64_t NavDistance(CPoint offset, CPoint direction)
{
    constexpr int kCrossShift = 16;
    const int64_t along = offset.x * direction.x + offset.y * direction.y;
    if (along <= 0)
        return 0;
    const int64_t across = direction.x != 0 ? offset.y : offset.x;
    return ((across < 0 ? -2 * across : 2 * across + 1) << kCrossShift) + along;
}

CBaseControl* FindNearestTabItem(const Children& children, const CBaseControl& from, CPoint direction)
{
    CBaseControl* nearest = nullptr;
    int64_t nearestDistance = 0;
    for (const auto& child : children)
    {
        const int64_t distance = NavDistance(CenterOf(*child) - CenterOf(from), direction);
        if (child->HasStyle(Style::TabStop) && distance != 0 && (!nearest || distance < nearestDistance))
        {
            nearest = child.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

CBaseControl* CBaseControl::GetNextChild(const CBaseControl* child, bool wrap) const
{
    return Step(m_children, child, kForward, wrap);
}

CBaseControl* CBaseControl::GetPrevChild(const CBaseControl* child, bool wrap) const
{
    return Step(m_children, child, kBackward, wrap);
}

CBaseControl* CBaseControl::GetNextTabItem(const CBaseControl* from, bool wrap) const
{
    return StepToTabStop(m_children, from, kForward, wrap);
}

CBaseControl* CBaseControl::GetPrevTabItem(const CBaseControl* from, bool wrap) const
{
    return StepToTabStop(m_children, from, kBackward, wrap);
}

void CBaseControl::FocusNextTabItem()
{
    FocusTabStop(*this, kForward);
}

void CBaseControl::FocusPrevTabItem()
{
    FocusTabStop(*this, kBackward);
}

CBaseControl* CBaseControl::GetFirstInGroup(CBaseControl& child) const
{
    CBaseControl* first = &child;
    while (!first->HasStyle(Style::Group))
    {
        CBaseControl* previous = GetPrevChild(first, false);
        if (!previous)
            break;
        first = previous;
    }
    return first;
}

CBaseControl* CBaseControl::GetLastInGroup(CBaseControl& child) const
{
    CBaseControl* last = &child;
    while (CBaseControl* next = GetNextChild(last, false))
    {
        if (next->HasStyle(Style::Group))
            break;
        last = next;
    }
    return last;
}

void CBaseControl::CheckRadioButton(CBaseControl& child)
{
    const CBaseControl* end = GetNextChild(GetLastInGroup(child), false);
    for (CBaseControl* member = GetFirstInGroup(child); member != end; member = GetNextChild(member, false))
        member->SetStyleBits(Style::Checked, member == &child);
}

CBaseControl* CBaseControl::GetDefaultButton() const
{
    const auto found = std::ranges::find_if(m_children, [](const auto& child) {
        return child->HasStyle(Style::TabStop) && (child->GetDlgCode() & DialogCode::DefaultPushButton) != 0;
    });
    return found == m_children.end() ? nullptr : found->Get();
}

CBaseControl* CBaseControl::FindTabItemLeft(const CBaseControl& from) const
{
    return FindNearestTabItem(m_children, from, {-1, 0});
}

CBaseControl* CBaseControl::FindTabItemRight(const CBaseControl& from) const
{
    return FindNearestTabItem(m_children, from, {1, 0});
}

CBaseControl* CBaseControl::FindTabItemAbove(const CBaseControl& from) const
{
    return FindNearestTabItem(m_children, from, {0, -1});
}

CBaseControl* CBaseControl::FindTabItemBelow(const CBaseControl& from) const
{
    return FindNearestTabItem(m_children, from, {0, 1});
}

int32_t CBaseControl::GetDlgCode() const
{
    return 0;
}

} // namespace Engine::Controls
