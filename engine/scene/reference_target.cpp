#include "engine/scene/reference_target.h"

#include <algorithm>

namespace Engine::Scene
{
namespace
{
int ClampToEntry(int index, size_t count)
{
    return std::max(0, std::min(index, static_cast<int>(count) - 1));
}
} // namespace

CReferenceTarget::~CReferenceTarget()
{
    RemoveAllReferences();
}

bool CReferenceTarget::AddReference(CReferenceTarget* target, int index)
{
    if (!target || target == this)
        return false;
    index = ClampToEntry(index, m_references.size());
    m_references.emplace(m_references.begin() + index, target);
    target->AddDependent(*this, index);
    return true;
}

void CReferenceTarget::AddDependent(CReferenceTarget& maker, int index)
{
    m_dependents.insert(m_dependents.begin() + ClampToEntry(index, m_dependents.size()), &maker);
}

bool CReferenceTarget::RemoveReference(CReferenceTarget* target)
{
    const auto found = std::ranges::find(m_references, target, &CRefPointer<CReferenceTarget>::Get);
    if (found == m_references.end())
        return false;
    const CRefPointer<CReferenceTarget> keepAlive = std::move(*found);
    m_references.erase(found);

    std::vector<CReferenceTarget*>& dependents = target->m_dependents;
    dependents.erase(std::ranges::find(dependents, this));
    if (dependents.empty())
        target->OnNoDependents();
    return true;
}

bool CReferenceTarget::RemoveDependent(CReferenceTarget* maker)
{
    return maker && maker->RemoveReference(this);
}

bool CReferenceTarget::RemoveAllReferences()
{
    NotifyDependents(Message::Removed, true);
    while (!m_references.empty())
        RemoveReference(m_references.front().Get());
    while (!m_dependents.empty())
        RemoveDependent(m_dependents.front());
    return true;
}

void CReferenceTarget::OnNoDependents()
{
    RemoveAllReferences();
}

Reply CReferenceTarget::OnReferenceMessage(CReferenceTarget&, Message)
{
    return Reply::Continue;
}

Reply CReferenceTarget::NotifyDependents(Message message, bool propagate)
{
    // By index: a receiver may change the list.
    for (size_t i = 0; i < m_dependents.size(); ++i)
    {
        CReferenceTarget* dependent = m_dependents[i];
        if (dependent->OnReferenceMessage(*this, message) == Reply::Stop)
            return Reply::Stop;
        if (propagate)
            dependent->NotifyDependents(message, true);
    }
    return Reply::Continue;
}
} // namespace Engine::Scene
