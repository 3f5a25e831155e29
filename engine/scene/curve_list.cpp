#include "engine/scene/curve_list.h"

#include "engine/scene/object_record.h"
#include "engine/scene/scene_chunk.h"

namespace Engine::Scene
{
namespace
{
constexpr uint32_t kEaseCurvesChunk = 0xECEC;
constexpr uint32_t kMultCurvesChunk = 0x2AC7;
constexpr uint32_t kCurvesVersion = 0x101;

CRefPointer<CController> ReadCurve(CArchive& archive, int version)
{
    CRefPointer<CController> curve = ReadController(archive, version);
    // A curve that gives no float would fail every evaluation of its controller. Its place stays empty, as that of a
    // record of no object does.
    return curve && curve->GetValueType().Is<float>() ? curve : nullptr;
}
} // namespace

CCurveList::CCurveList(uint32_t chunkId) : m_chunkId(chunkId) {}

bool CCurveList::Serialize(CArchive& archive, int version)
{
    if (!CAnimatable::Serialize(archive, version))
        return false;
    const SceneChunk chunk(archive, m_chunkId, kCurvesVersion);
    const size_t count = archive.SerializeCount(m_curves.size(), kMinRecordSize);
    for (size_t i = 0; i < count; ++i)
    {
        if (archive.IsWriting())
            WriteObjectReference(archive, version, m_curves[i].Get());
        else
            m_curves.push_back(ReadCurve(archive, version));
    }
    return true;
}

CAnimatable* CCurveList::GetSubAnim(int index) const
{
    return IsCurveIndex(index) ? m_curves[index].Get() : nullptr;
}

CString CCurveList::GetSubAnimName(int index) const
{
    const CAnimatable* curve = GetSubAnim(index);
    return curve ? curve->GetClassName() : CString();
}

const Reflection::CClassDescriptor* CCurveList::GetSubAnimValueType(int) const
{
    return &Reflection::GetClass<float>();
}

void CCurveList::SetControllerAt(CController* curve, int index)
{
    if (IsCurveIndex(index))
        m_curves[index] = curve;
}

void CCurveList::RemoveController(int index)
{
    if (!IsCurveIndex(index))
        return;
    RemoveReference(m_curves[index].Get());
    m_curves.erase(m_curves.begin() + index);
    NotifyDependents(Message::Removed, true);
}

void CCurveList::AddCurve(CController& curve)
{
    m_curves.emplace_back(&curve);
    NotifyDependents(Message::Added, false);
}

CEaseCurveList::CEaseCurveList() : CCurveList(kEaseCurvesChunk) {}

double CEaseCurveList::EaseTime(double time) const
{
    // Every curve would be given the same time, so only the last one counts.
    for (auto curve = GetCurves().rbegin(); curve != GetCurves().rend(); ++curve)
    {
        if (!*curve)
            continue;
        Reflection::CValue eased;
        (*curve)->GetValueAt(time, eased);
        if (!eased.IsEmpty())
            return Reflection::GetValue<float>(eased);
    }
    return time;
}

CMultCurveList::CMultCurveList() : CCurveList(kMultCurvesChunk) {}
} // namespace Engine::Scene
