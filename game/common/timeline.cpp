#include "game/common/timeline.h"

using Engine::CRefPointer;

CTimeNode::CTimeNode(CRefPointer<CTimeNode> parent, double startOffset)
    : m_startTime(startOffset), m_parent(std::move(parent))
{
    if (!m_parent)
        return;
    m_startTime += m_parent->m_currentTime;
    m_parent->m_children.push_back(this);
    Update(m_parent->m_currentTime, m_parent->m_lastStep);
}

CTimeNode::~CTimeNode()
{
    if (m_parent)
        std::erase(m_parent->m_children, this);
}

void CTimeNode::Update(double time, double step)
{
    if (m_relativeClock)
    {
        m_currentTime += step;
    }
    else
    {
        m_currentTime = time;
        m_lastStep = step;
    }
    for (CTimeNode* child : m_children)
        child->Update(m_currentTime, step);
}

void CTimeGroup::UpdateDuration()
{
    double duration = 0.0;
    for (const CTimeNode* child : GetChildren())
    {
        if (const auto* tween = dynamic_cast<const CTween*>(child))
            duration = std::max(duration, tween->GetEndTime() - GetStartTime());
    }
    SetDuration(duration);
}

CTween* CTimeGroup::GetCurrentTween() const
{
    const std::vector<CTimeNode*>& children = GetChildren();
    if (children.empty())
        return nullptr;
    if (children.front()->GetElapsed() < 0.0)
        return dynamic_cast<CTween*>(children.front());

    auto* last = dynamic_cast<CTween*>(children.back());
    if (last && last->IsFinished())
        return last;
    for (CTimeNode* child : children)
    {
        auto* tween = dynamic_cast<CTween*>(child);
        if (tween && tween->IsRunning())
            return tween;
    }
    return last;
}

CTween::CTween(CRefPointer<CTimeNode> parent, double startOffset, double duration)
    : CTimeSpan(std::move(parent), startOffset, duration)
{
    if (m_parent)
        m_parent->OnChildAdded();
}

float CFloatTween::GetValue() const
{
    if (!HasStarted())
        return m_from;
    if (IsFinished())
        return m_to;
    return m_from + Ease(GetProgress()) * (m_to - m_from);
}

float CEaseInOutTween::Ease(double t) const
{
    const double sum = m_easeIn + m_easeOut;
    if (sum == 0.0)
        return static_cast<float>(t);

    const double in = sum > 1.0 ? m_easeIn / sum : m_easeIn;
    const double out = sum > 1.0 ? m_easeOut / sum : m_easeOut;
    const double gain = 1.0 / (2.0 - in - out);
    if (t < in)
        return static_cast<float>(t * t * gain / in);
    if (t < 1.0 - out)
        return static_cast<float>(gain * (2.0 * t - in));
    return out == 0.0 ? 1.0f : static_cast<float>(1.0 - (1.0 - t) * (1.0 - t) * gain / out);
}
