#include "engine/scene/animatable.h"

#include "engine/core/exception.h"
#include "engine/scene/controller.h"
#include "engine/scene/object_record.h"
#include "engine/scene/scene_object_registry.h"

#include <algorithm>

namespace Engine::Scene
{
using Reflection::CClassDescriptor;
using Reflection::CProperty;
using Reflection::CValue;

namespace
{
constexpr uint32_t kChangedFlag = 0x01;
constexpr uint32_t kHoldMessagesFlag = 0x04;

constexpr size_t kTypicalObjectSize = 256;

void PrefetchBytes(const void* start, size_t count)
{
    constexpr size_t kCacheLine = 64;
    for (size_t offset = 0; offset < count; offset += kCacheLine)
        __builtin_prefetch(static_cast<const char*>(start) + offset);
}
} // namespace

CAnimatable::NotificationHold::NotificationHold(CAnimatable& owner) : m_owner(owner)
{
    m_owner.m_flags = (m_owner.m_flags & ~kChangedFlag) | kHoldMessagesFlag;
}

CAnimatable::NotificationHold::~NotificationHold()
{
    m_owner.m_flags &= ~kHoldMessagesFlag;
}

void CAnimatable::NotificationHold::Finish()
{
    const bool changed = (m_owner.m_flags & kChangedFlag) != 0;
    m_owner.m_flags &= ~(kChangedFlag | kHoldMessagesFlag);
    if (changed)
        m_owner.NotifyDependents(Message::Changed, true);
}

CAnimatable::CAnimatable() : m_serial(TakeNextSerial()) {}

CAnimatable::~CAnimatable() = default;

CString CAnimatable::GetName() const
{
    return {};
}

const CClassDescriptor& CAnimatable::GetClass() const
{
    return Reflection::GetObjectClass(*this);
}

CString CAnimatable::GetClassName() const
{
    return GetClass().GetShortName();
}

Reply CAnimatable::OnReferenceMessage(CReferenceTarget&, Message message)
{
    if (message != Message::Changed)
        return Reply::Continue;
    m_flags |= kChangedFlag;
    return (m_flags & kHoldMessagesFlag) != 0 ? Reply::Stop : Reply::Continue;
}

void CAnimatable::OnNoDependents()
{
    RemoveAllReferences();
    m_table.clear();
}

void CAnimatable::SetReflectionInstance(const CValue& self)
{
    m_instance = self;
    BuildControllerTable();
}

void CAnimatable::BuildControllerTable()
{
    const CClassDescriptor* type = m_instance.GetClass().GetPointee();
    if (!type || !type->IsComplete())
        throw CException("An animatable object was created before its class was registered");

    std::vector<const CProperty*> properties;
    type->CollectProperties(properties);
    m_table.clear();
    m_table.reserve(properties.size());
    for (const CProperty* property : properties)
        AddControllerEntry(*property, nullptr);
    CaptureValues(0.0, true);
}

void CAnimatable::AddControllerEntry(const CProperty& property, CController* controller)
{
    AddReference(controller, 0);
    m_table.push_back({&property, controller});
}

void CAnimatable::CreateDefaultControllers()
{
    for (int i = 0; i < GetPropertyCount(); ++i)
    {
        const CClassDescriptor& valueClass = m_table[i].property->GetValueClass();
        const CClassDescriptor* type = GetSceneObjectRegistry().GetDefaultControllerClass(valueClass);
        if (!type)
            throw CException("Can't find default controller for type '%s'", valueClass.GetShortName());
        const CRefPointer<CAnimatable> controller = CreateAnimatable(*type, nullptr);
        SetController(i, Reflection::CastTo<CController>(controller.Get()));
    }
    CaptureValues(0.0, true);
}

void CAnimatable::Animate(double time)
{
    // The children in the table are controllers, which are asked for values below and not animated themselves.
    for (int i = GetPropertyCount(); i < GetSubAnimCount(); ++i)
        if (CAnimatable* child = GetSubAnim(i))
            child->Animate(time);

    for (const Entry& entry : m_table)
    {
        if (!entry.controller || entry.controller->IsConstant())
            continue;
        CValue value;
        entry.controller->GetValueAt(time, value);
        if (!value.IsEmpty())
            entry.property->SetValue(m_instance, value);
    }
}

void CAnimatable::Prefetch(int stage) const
{
    if (stage == 0)
        return PrefetchBytes(this, kTypicalObjectSize);
    if (stage == 1)
        return PrefetchBytes(m_table.data(), m_table.size() * sizeof(Entry));
    for (const Entry& entry : m_table)
        if (entry.controller)
            entry.controller->Prefetch(stage - 2);
}

bool CAnimatable::CaptureValues(double time, bool setKeys)
{
    {
        const FullEvaluation evaluation;
        for (int i = 0; i < GetSubAnimCount(); ++i)
        {
            if (!IsTableIndex(i))
            {
                if (CAnimatable* child = GetSubAnim(i))
                    child->CaptureValues(time, setKeys);
            }
            else if (m_table[i].controller)
            {
                CaptureProperty(*m_table[i].property, *m_table[i].controller, time, setKeys);
            }
        }
    }
    NotifyDependents(Message::Changed, true);
    return true;
}

void CAnimatable::CaptureProperty(const CProperty& property, CController& controller, double time, bool setKeys)
{
    const CValue current = property.GetValue(m_instance);
    CValue controlled;
    controller.GetValueAt(time, controlled);
    if (!setKeys)
        controller.OffsetKeyValues(Reflection::Subtract(current, controlled), false);
    else if (!Reflection::Compare(current, controlled) || (controller.IsKeyframed() && controller.GetKeyCount() == 0))
        controller.SetValueAt(time, current);
}

bool CAnimatable::IsConstant() const
{
    const auto varies = [](const Entry& entry) { return entry.controller && !entry.controller->IsConstant(); };
    return !FullEvaluation::IsActive() && GetKeyCount() < 2 && std::ranges::none_of(m_table, varies);
}

int CAnimatable::GetSubAnimCount() const
{
    return GetPropertyCount();
}

CAnimatable* CAnimatable::GetSubAnim(int index) const
{
    return GetController(index);
}

CString CAnimatable::GetSubAnimName(int index) const
{
    return IsTableIndex(index) ? m_table[index].property->GetName() : CString();
}

const CClassDescriptor* CAnimatable::GetSubAnimValueType(int index) const
{
    return IsTableIndex(index) ? &m_table[index].property->GetValueClass() : nullptr;
}

int CAnimatable::FindSubAnimIndex(std::string_view name) const
{
    for (int i = 0; !name.empty() && i < GetSubAnimCount(); ++i)
        if (GetSubAnimName(i) == name)
            return i;
    return -1;
}

CAnimatable* CAnimatable::GetControllerByName(std::string_view name) const
{
    return GetSubAnim(FindSubAnimIndex(name));
}

const CProperty* CAnimatable::GetPropertyDescriptor(int index) const
{
    return IsTableIndex(index) ? m_table[index].property : nullptr;
}

int CAnimatable::FindPropertyIndex(const CProperty& property) const
{
    const auto found = std::ranges::find(m_table, &property, &Entry::property);
    return found == m_table.end() ? -1 : static_cast<int>(found - m_table.begin());
}

CController* CAnimatable::GetController(int index) const
{
    return IsTableIndex(index) ? m_table[index].controller.Get() : nullptr;
}

bool CAnimatable::SetController(int index, const CRefPointer<CController>& controller)
{
    if (!IsTableIndex(index))
        return false;
    if (m_table[index].controller == controller)
        return true;
    RemoveController(index);
    SetControllerAt(controller.Get(), index);
    AddReference(controller.Get(), index);
    return true;
}

void CAnimatable::SetControllerAt(CController* controller, int index)
{
    if (IsTableIndex(index))
        m_table[index].controller = controller;
}

void CAnimatable::RemoveController(int index)
{
    const CRefPointer<CController> controller = GetController(index);
    if (!controller)
        return;
    // A shared controller goes on working for its other owners.
    if (controller->GetDependentCount() > 1)
        RemoveReference(controller.Get());
    else
        controller->OnNoDependents();
    SetControllerAt(nullptr, index);
}

void CAnimatable::ShiftKeys(double offset)
{
    VisitedSet visited;
    ShiftKeysOnce(visited, offset);
}

void CAnimatable::ShiftKeysOnce(VisitedSet& visited, double offset)
{
    if (!visited.insert(this).second)
        return;
    for (int i = 0; i < GetKeyCount(); ++i)
        GetKey(i)->time += offset;
    for (int i = 0; i < GetSubAnimCount(); ++i)
        if (CAnimatable* child = GetSubAnim(i))
            child->ShiftKeysOnce(visited, offset);
}

void CAnimatable::ScaleControllerValues(VisitedSet& visited, std::string_view name, const CVector3& factors)
{
    if (CAnimatable* controller = GetControllerByName(name))
        controller->ScaleValues(visited, factors);
}

void CAnimatable::OffsetControllerValues(VisitedSet& visited, std::string_view name, const CVector3& offsets)
{
    if (CAnimatable* controller = GetControllerByName(name))
        controller->OffsetValues(visited, offsets);
}

int CAnimatable::GetSelectedKeyCount() const
{
    int count = 0;
    for (int i = 0; i < GetKeyCount(); ++i)
        count += IsKeySelected(i);
    return count;
}

int CAnimatable::GetNextSelectedKey(int index) const
{
    for (int i = std::max(index + 1, 0); i < GetKeyCount(); ++i)
        if (IsKeySelected(i))
            return i;
    return -1;
}
} // namespace Engine::Scene
