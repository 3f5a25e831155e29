#include "engine/scene/container.h"

#include "engine/core/archive.h"

#include <algorithm>

namespace Engine::Scene
{
CContainer::CContainer(std::string_view name) : m_name(name) {}

CAnimatable* CContainer::GetSubAnim(int index) const
{
    return index >= 0 && index < static_cast<int>(m_children.size()) ? m_children[index].Get() : nullptr;
}

CString CContainer::GetSubAnimName(int index) const
{
    const CAnimatable* child = GetSubAnim(index);
    return child ? child->GetName() : CString();
}

int CContainer::IndexOfChild(const CAnimatable* child) const
{
    const auto found = std::ranges::find(m_children, child, &CRefPointer<CAnimatable>::Get);
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

bool CContainer::AppendChild(CAnimatable& child)
{
    if (IndexOfChild(&child) >= 0)
        return false;
    AddReference(&child, 0);
    m_children.emplace_back(&child);
    child.NotifyDependents(Message::Added, true);
    return true;
}

CRefPointer<CAnimatable> CContainer::TakeChild(int index)
{
    CRefPointer<CAnimatable> child = GetSubAnim(index);
    if (child)
        m_children.erase(m_children.begin() + index);
    return child;
}

void CContainer::RemoveAllChildren()
{
    // From the back, where neither this list nor the references (newest first) have to be searched.
    while (!m_children.empty())
        RemoveController(GetSubAnimCount() - 1);
}

void CContainer::SerializeName(CArchive& archive)
{
    archive.Serialize(m_name);
}
} // namespace Engine::Scene
