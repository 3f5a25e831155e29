#pragma once

#include "engine/scene/animatable.h"

namespace Engine::Scene
{
/// What scenes and sub-scenes share: a name and an ordered list of children, each of which it also refers to.
class CContainer : public CAnimatable
{
public:
    CString GetName() const override { return m_name; }
    const char* GetNameCStr() const { return m_name.c_str(); }
    void SetName(std::string_view name) { m_name = CString(name); }

    int GetSubAnimCount() const override { return static_cast<int>(m_children.size()); }
    CAnimatable* GetSubAnim(int index) const override;
    CString GetSubAnimName(int index) const override;

    /// The position of a child, or -1.
    int IndexOfChild(const CAnimatable* child) const;
    void RemoveAllChildren();

protected:
    explicit CContainer(std::string_view name);

    /// False when it is a child already.
    bool AppendChild(CAnimatable& child);
    /// Takes a child out of the list only; null for an index that names none.
    CRefPointer<CAnimatable> TakeChild(int index);
    void SerializeName(CArchive& archive);

private:
    std::vector<CRefPointer<CAnimatable>> m_children;
    CString m_name;
};
} // namespace Engine::Scene
