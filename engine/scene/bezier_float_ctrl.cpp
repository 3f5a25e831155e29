#include "engine/scene/bezier_float_ctrl.h"

namespace Engine::Scene
{
namespace
{
/// Value units per frame that a tangent of 1 stands for.
constexpr double kTangentScale = 160.0;
constexpr float kThird = 1.0f / 3.0f;

double Bernstein(double p0, double p1, double p2, double p3, float s)
{
    const float g = 1.0f - s;
    const double gSquared = g * g;
    const double sSquared = s * s;
    return gSquared * g * p0 + 3.0 * s * gSquared * p1 + 3.0 * sSquared * g * p2 + sSquared * s * p3;
}

/// How far the end of a handle lies above its key, for a segment of `span` frames on that side.
double GetHandleRise(const BezierSide& side, float span)
{
    const auto angle = static_cast<float>(std::atan(static_cast<double>(side.tangent)));
    const auto cosine = static_cast<float>(std::cos(static_cast<double>(angle)));
    return side.tangent * kTangentScale * side.length * span / cosine;
}

/// The inverse of GetHandleRise. A handle of no length has no direction and is taken as level.
float TangentFromHandle(float keyValue, float length, float span, float handleValue)
{
    constexpr double kHalfScale = kTangentScale / 2.0;
    const double reach = static_cast<double>(span) * length;
    const double reachSquared = reach * reach;
    if (reachSquared == 0.0)
        return 0.0f;
    const double drop = static_cast<double>(keyValue) - handleValue;
    const double sum = drop * drop + kHalfScale * kHalfScale * reachSquared;
    const double root = std::sqrt(std::sqrt(reachSquared * sum) + kHalfScale * reachSquared);
    return static_cast<float>(std::sqrt(10.0f) * drop / root / -40.0);
}

/// `span` is the segment on that side and `reach` the handle's distance from the key, both in frames.
void SetHandle(BezierSide& side, float keyValue, double span, double reach, float handleValue)
{
    if (span == 0.0)
    {
        side.length = kThird;
        side.tangent = 0.0f;
        return;
    }
    side.length = static_cast<float>(reach) / static_cast<float>(span);
    side.tangent = TangentFromHandle(keyValue, side.length, static_cast<float>(span), handleValue);
}

float GetSegmentValue(const BezierKey& from, const BezierKey& to, double time)
{
    if (from.out.type == TangentType::Step)
        return from.value;
    const auto span = static_cast<float>(to.time - from.time);
    const float fraction = static_cast<float>(time - from.time) / span;
    const double change = static_cast<double>(to.value) - from.value;

    const double first = from.out.type == TangentType::Line ? from.value + change * (1.0 / 3.0)
                                                            : from.value + GetHandleRise(from.out, span);
    const double second =
        to.in.type == TangentType::Line ? from.value + change * (2.0 / 3.0) : to.value + GetHandleRise(to.in, span);
    const float eased = SolveEase(from.out.length, 1.0f - to.in.length, fraction);
    return static_cast<float>(Bernstein(from.value, first, second, to.value, eased));
}

bool HasFlag(const Key& key, int32_t flag)
{
    return (key.flags & flag) != 0;
}
} // namespace

float SolveEase(float a, float b, float c)
{
    constexpr float kEvenTolerance = 0.00011f;
    constexpr float kPrecision = 1e-6f;
    // Sound handles need fewer than a hundred; the bound is for NaN, which never changes sign.
    constexpr int kMaxSteps = 500;

    if (std::abs(a - 0.3333f) < kEvenTolerance && std::abs(b - 0.6666f) < kEvenTolerance)
        return c;
    if (std::abs(c) < kPrecision)
        return 0.0f;
    if (std::abs(c - 1.0f) < kPrecision)
        return 1.0f;

    // Walks until the curve crosses c, then turns back with a fifth of the step.
    float s = 0.0f;
    float step = 0.25f;
    double previous = -c;
    for (int i = 0; i < kMaxSteps; ++i)
    {
        s += step;
        const double current = static_cast<float>(Bernstein(0.0, a, b, 1.0, s) - c);
        if (previous * current <= 0.0)
        {
            step = static_cast<float>(step * -0.2);
            if (std::abs(step) <= kPrecision)
                return s;
        }
        previous = current;
    }
    return c;
}

void BezierKey::SerializeValue(CArchive& archive)
{
    archive.Serialize(value, in.tangent, in.length, out.tangent, out.length, in.type, out.type);
}

template class CFloatKeyTable<BezierKey>;

CBezierFloatCtrl::CBezierFloatCtrl()
{
    m_keys.emplace_back();
}

float CBezierFloatCtrl::GetValue(double time) const
{
    if (m_keys.empty())
        return 0.0f;
    if (m_keys.size() == 1 || time <= m_keys.front().time)
        return m_keys.front().value;
    const auto next = std::find_if(m_keys.begin() + 1, m_keys.end(), [&](const Key& key) { return key.time > time; });
    if (time >= m_keys.back().time || next == m_keys.end())
        return m_keys.back().value;
    return GetSegmentValue(*(next - 1), *next, time);
}

double CBezierFloatCtrl::GetSpanBefore(int index) const
{
    return index > 0 ? m_keys[index].time - m_keys[index - 1].time : 0.0;
}

double CBezierFloatCtrl::GetSpanAfter(int index) const
{
    return index + 1 < GetKeyCount() ? m_keys[index + 1].time - m_keys[index].time : 0.0;
}

BezierHandles CBezierFloatCtrl::GetKeyHandles(int index) const
{
    const BezierKey& key = m_keys.at(index);
    const auto before = static_cast<float>(GetSpanBefore(index));
    const auto after = static_cast<float>(GetSpanAfter(index));
    return {{key.time - static_cast<double>(before) * key.in.length,
             static_cast<float>(key.value + GetHandleRise(key.in, before))},
            {key.time + static_cast<double>(after) * key.out.length,
             static_cast<float>(key.value + GetHandleRise(key.out, after))}};
}

void CBezierFloatCtrl::SetKeyHandles(int index, const BezierHandles& handles)
{
    if (m_keys.size() < 2)
        return;
    BezierKey& key = m_keys.at(index);
    SetHandle(key.in, key.value, GetSpanBefore(index), key.time - handles.in.time, handles.in.value);
    SetHandle(key.out, key.value, GetSpanAfter(index), handles.out.time - key.time, handles.out.value);
}

FindResult CBezierFloatCtrl::FindKeysInBox(KeyHits& hits, const KeyBox& box, int flags) const
{
    const FindResult result = CFloatKeyTable::FindKeysInBox(hits, box, flags);
    if (result != FindResult::Searched)
        return result;
    for (int i = 0; i < GetKeyCount(); ++i)
    {
        const auto test = [&](const BezierHandle& handle, int32_t selectedFlag, KeyPart part) {
            if (Admits(flags, HasFlag(m_keys[i], selectedFlag)) && box.HoldsTime(handle.time) &&
                box.HoldsValue(handle.value))
                hits.push_back({i, part});
        };
        const BezierHandles handles = GetKeyHandles(i);
        test(handles.in, KeyFlag::InHandleSelected, KeyPart::InHandle);
        test(handles.out, KeyFlag::OutHandleSelected, KeyPart::OutHandle);
    }
    return result;
}

void CBezierFloatCtrl::SelectKeys(int mode, const KeyHits& hits)
{
    CFloatKeyTable::SelectKeys(mode, hits);
    if (mode != SelectMode::Select && mode != SelectMode::Deselect)
        return;
    for (const KeyHit& hit : hits)
    {
        if (hit.kind == KeyPart::Key)
            continue;
        const int32_t flag = hit.kind == KeyPart::InHandle ? KeyFlag::InHandleSelected : KeyFlag::OutHandleSelected;
        SetFlag(m_keys.at(hit.index), flag, mode == SelectMode::Select);
    }
}

void CBezierFloatCtrl::OffsetKeyValues(const Reflection::CValue& offset, bool selectedOnly)
{
    const float amount = Reflection::GetValue<float>(offset);
    for (int i = 0; i < GetKeyCount(); ++i)
    {
        const BezierKey& key = m_keys[i];
        if (key.IsSelected() || !HasFlag(key, KeyFlag::InHandleSelected | KeyFlag::OutHandleSelected))
            continue;
        BezierHandles handles = GetKeyHandles(i);
        if (!selectedOnly || HasFlag(key, KeyFlag::InHandleSelected))
            handles.in.value += amount;
        if (!selectedOnly || HasFlag(key, KeyFlag::OutHandleSelected))
            handles.out.value += amount;
        SetKeyHandles(i, handles);
    }
    CFloatKeyTable::OffsetKeyValues(offset, selectedOnly);
    NotifyDependents(Message::Changed, true);
}

void CBezierFloatCtrl::RemapKeyTimes(const TimeMapping& mapping, int flags)
{
    CFloatKeyTable::RemapKeyTimes(mapping, flags);
    for (int i = 0; i < GetKeyCount(); ++i)
    {
        const auto moves = [&](int32_t selectedFlag) {
            return (flags & RemapFlag::All) != 0 || (HasFlag(m_keys[i], selectedFlag) && !m_keys[i].IsSelected());
        };
        const bool movesIn = moves(KeyFlag::InHandleSelected);
        const bool movesOut = moves(KeyFlag::OutHandleSelected);
        if (!movesIn && !movesOut)
            continue;
        BezierHandles handles = GetKeyHandles(i);
        if (movesIn)
            handles.in.time = mapping(handles.in.time);
        if (movesOut)
            handles.out.time = mapping(handles.out.time);
        SetKeyHandles(i, handles);
    }
}

void CBezierFloatCtrl::ScaleValues(VisitedSet& visited, const CVector3& factors)
{
    if (!visited.insert(this).second)
        return;
    for (BezierKey& key : m_keys)
    {
        key.value *= factors.x;
        key.in.tangent *= factors.x;
        key.out.tangent *= factors.x;
    }
}
} // namespace Engine::Scene
