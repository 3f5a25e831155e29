#include "engine/scene/std_controller.h"

#include "engine/scene/object_record.h"
#include "engine/scene/scene_chunk.h"

#include <cmath>

namespace Engine::Scene
{
namespace
{
constexpr uint32_t kCurveListsChunk = 0x0C0B;
constexpr uint32_t kCurveListsVersion = 0x101;
constexpr float kDefaultEaseEnd = 100.0f;

double WrapIntoRange(double time, const TimeRange& range)
{
    const double length = std::abs(range.end - range.start);
    const double elapsed = time - range.start;
    const double rest = elapsed - length * std::trunc(elapsed / length);
    return (range.start > time ? range.end : range.start) + rest;
}

/// For a time outside the range. The stretches next to the range are cycle 1.
bool IsInOddCycle(double time, const TimeRange& range)
{
    const double distance = std::abs(time - (time < range.start ? range.start : range.end));
    return std::fmod(std::trunc(distance / std::abs(range.end - range.start) + 1.0), 2.0) != 0.0;
}

/// A record of no object leaves the controller the list that it has.
template <class List>
void SerializeList(CArchive& archive, int version, CAnimatable& owner, CRefPointer<List>& list, const char* expected)
{
    if (archive.IsWriting())
    {
        list->Serialize(archive, version);
    }
    else if (CRefPointer<List> stored = ReadObjectAs<List>(archive, version, expected))
    {
        owner.RemoveReference(list.Get());
        list = std::move(stored);
        owner.AddReference(list.Get(), 0);
    }
}
} // namespace

CStdController::CStdController() : m_easeCurves(MakeRef<CEaseCurveList>()), m_multCurves(MakeRef<CMultCurveList>())
{
    AddReference(m_easeCurves.Get(), 0);
    AddReference(m_multCurves.Get(), 0);
}

bool CStdController::Serialize(CArchive& archive, int version)
{
    if (!CController::Serialize(archive, version))
        return false;
    const SceneChunk chunk(archive, kCurveListsChunk, kCurveListsVersion);
    SerializeList(archive, version, *this, m_easeCurves, "an ease curve list");
    SerializeList(archive, version, *this, m_multCurves, "a multiplier curve list");
    m_isEased = m_easeCurves->GetSubAnimCount() > 0;
    return true;
}

Reply CStdController::OnReferenceMessage(CReferenceTarget& from, Message message)
{
    // A stored list may be shared, and get its curves through another controller.
    if (&from == m_easeCurves.Get() && message == Message::Added)
        m_isEased = true;
    return CController::OnReferenceMessage(from, message);
}

void CStdController::GetValueAt(double time, Reflection::CValue& value)
{
    EvaluateOutOfRangeAt(GetEasedTime(time), value);
}

void CStdController::EvaluateOutOfRangeAt(double time, Reflection::CValue& value) const
{
    const TimeRange range = GetTimeRange();
    if (range.start == range.end || (range.start <= time && time <= range.end))
        return EvaluateAt(time, value);

    switch (GetOutOfRangeTypeAt(range, time))
    {
    case OutOfRangeType::OrtConstant:
        return EvaluateAt(range.start > time ? range.start : range.end, value);
    case OutOfRangeType::OrtCycle:
    case OutOfRangeType::OrtLoop:
        return EvaluateAt(WrapIntoRange(time, range), value);
    case OutOfRangeType::OrtPingPong: {
        const double wrapped = WrapIntoRange(time, range);
        return EvaluateAt(IsInOddCycle(time, range) ? range.end - (wrapped - range.start) : wrapped, value);
    }
    default:
        return;
    }
}

void CStdController::AddEaseCurve(CController& curve)
{
    if (curve.IsKeyframed() && curve.GetKeyCount() == 0)
    {
        curve.AddKeyAt(0.0, 0);
        curve.AddKeyAt(0.0, 0);
        curve.SetKeyValue(1, kDefaultEaseEnd);
    }
    m_easeCurves->AddCurve(curve);
    m_isEased = true;
}

CStdController::CurveSlot CStdController::FindCurve(int index) const
{
    index -= GetPropertyCount();
    const int easeCount = m_easeCurves->GetSubAnimCount();
    if (index < easeCount)
        return {m_easeCurves.Get(), index};
    return {m_multCurves.Get(), index - easeCount};
}

int CStdController::GetSubAnimCount() const
{
    return GetPropertyCount() + m_easeCurves->GetSubAnimCount() + m_multCurves->GetSubAnimCount();
}

CAnimatable* CStdController::GetSubAnim(int index) const
{
    const CurveSlot curve = FindCurve(index);
    return curve.index < 0 ? CController::GetSubAnim(index) : curve.list->GetSubAnim(curve.index);
}

CString CStdController::GetSubAnimName(int index) const
{
    const CurveSlot curve = FindCurve(index);
    return curve.index < 0 ? CController::GetSubAnimName(index) : curve.list->GetSubAnimName(curve.index);
}

const Reflection::CClassDescriptor* CStdController::GetSubAnimValueType(int index) const
{
    const CurveSlot curve = FindCurve(index);
    return curve.index < 0 ? CController::GetSubAnimValueType(index) : curve.list->GetSubAnimValueType(curve.index);
}

void CStdController::SetControllerAt(CController* controller, int index)
{
    if (const CurveSlot curve = FindCurve(index); curve.index >= 0)
        curve.list->SetControllerAt(controller, curve.index);
    else
        CController::SetControllerAt(controller, index);
}

void CStdController::RemoveController(int index)
{
    if (const CurveSlot curve = FindCurve(index); curve.index >= 0)
        curve.list->RemoveController(curve.index);
    else
        CController::RemoveController(index);
}
} // namespace Engine::Scene
