#pragma once

#include "engine/core/referenced.h"

#include <vector>

namespace Engine::Scene
{
/// What travels from an object up to the objects that refer to it.
enum class Message
{
    Changed = 16,
    Removed = 18,
    Added = 19,
};

/// A receiver's answer to a message.
enum class Reply
{
    Continue = 1,
    Stop = 3,
};

/// A node in the graph of scene objects. It keeps the objects that it refers to alive and knows the objects that refer
/// to it (its dependents), which it does not keep alive. An object that loses its last dependent drops its own
/// references. Whoever calls a removing operation holds a counted pointer to the object. Main thread only.
class CReferenceTarget : public CReferenced
{
public:
    CReferenceTarget() = default;
    CReferenceTarget(const CReferenceTarget&) = delete;
    CReferenceTarget& operator=(const CReferenceTarget&) = delete;
    ~CReferenceTarget() override;

    /// Links both sides, before the entry at `index` (clamped to the last entry). False for null and for itself.
    bool AddReference(CReferenceTarget* target, int index);
    /// Undoes one link on both sides. False when there is none.
    bool RemoveReference(CReferenceTarget* target);
    bool RemoveDependent(CReferenceTarget* maker);
    /// Tells the dependents that this object goes, then undoes every link in both directions.
    bool RemoveAllReferences();
    virtual void OnNoDependents();

    virtual Reply OnReferenceMessage(CReferenceTarget& from, Message message);
    /// Tells each dependent and, with `propagate`, their dependents in turn. Ends at a dependent that answers Stop.
    Reply NotifyDependents(Message message, bool propagate);

    int GetReferenceCount() const { return static_cast<int>(m_references.size()); }
    CReferenceTarget* GetReference(int index) const { return m_references.at(index).Get(); }
    int GetDependentCount() const { return static_cast<int>(m_dependents.size()); }
    /// The container of a sub-scene or of an animated object; null without dependents.
    CReferenceTarget* GetFirstDependent() const { return m_dependents.empty() ? nullptr : m_dependents.front(); }

private:
    void AddDependent(CReferenceTarget& maker, int index);

    std::vector<CReferenceTarget*> m_dependents;
    std::vector<CRefPointer<CReferenceTarget>> m_references;
};
} // namespace Engine::Scene
