#pragma once

#include "engine/scene/float_key_table.h"

namespace Engine::Scene
{
/// The shape of a segment on one side of a key. Unknown values use the tangent.
enum class TangentType : int32_t
{
    Tangent = 0,
    Line = 1,
    Step = 2, ///< Out side only: holds the value until the next key.
};

/// One side of a Bezier key.
struct BezierSide
{
    float tangent = 0.0f;
    float length = 0.3333f; ///< As a fraction of the segment on this side.
    TangentType type = TangentType::Tangent;
};

struct BezierKey : Key
{
    static constexpr size_t kStoredSize = 40;

    float value = 0.0f;
    BezierSide in;
    BezierSide out;

    void SerializeValue(CArchive& archive);
    bool LiesIn(const KeyBox& box) const { return box.HoldsTime(time) && box.HoldsValue(value); }
};

/// The end of a tangent as the curve editor shows it.
struct BezierHandle
{
    double time = 0.0;
    float value = 0.0f;
};

struct BezierHandles
{
    BezierHandle in;
    BezierHandle out;
};

extern template class CFloatKeyTable<BezierKey>;

/// Cubic segments between the keys. Starts with the key 0 at time 0.
class CBezierFloatCtrl final : public CFloatKeyTable<BezierKey>
{
public:
    CBezierFloatCtrl();

    float GetValue(double time) const override;

    BezierHandles GetKeyHandles(int index) const;
    /// Sets a key's tangents and lengths from its handles. Does nothing with fewer than two keys.
    void SetKeyHandles(int index, const BezierHandles& handles);

    FindResult FindKeysInBox(KeyHits& hits, const KeyBox& box, int flags) const override;
    void SelectKeys(int mode, const KeyHits& hits) override;
    void OffsetKeyValues(const Reflection::CValue& offset, bool selectedOnly) override;
    void RemapKeyTimes(const TimeMapping& mapping, int flags) override;
    void ScaleValues(VisitedSet& visited, const CVector3& factors) override;

private:
    /// The frames to the neighbouring key; 0 at either end of the table.
    double GetSpanBefore(int index) const;
    double GetSpanAfter(int index) const;
};

/// The parameter at which the cubic with the control values 0, `a`, `b`, 1 reaches `c`.
float SolveEase(float a, float b, float c);
} // namespace Engine::Scene
