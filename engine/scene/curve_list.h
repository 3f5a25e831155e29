#pragma once

#include "engine/scene/controller.h"

namespace Engine::Scene
{
/// An ordered list of float controllers, shown as its children. A stored list may hold null entries.
class CCurveList : public CAnimatable
{
public:
    bool Serialize(CArchive& archive, int version) override;
    int GetSubAnimCount() const override { return static_cast<int>(m_curves.size()); }
    CAnimatable* GetSubAnim(int index) const override;
    /// The curve's class name.
    CString GetSubAnimName(int index) const override;
    const Reflection::CClassDescriptor* GetSubAnimValueType(int index) const override;
    void SetControllerAt(CController* curve, int index) override;
    void RemoveController(int index) override;

    void AddCurve(CController& curve);

protected:
    explicit CCurveList(uint32_t chunkId);
    const std::vector<CRefPointer<CController>>& GetCurves() const { return m_curves; }

private:
    bool HasLegacyControllerChunk() const override { return false; }
    bool IsCurveIndex(int index) const { return index >= 0 && index < static_cast<int>(m_curves.size()); }

    std::vector<CRefPointer<CController>> m_curves;
    uint32_t m_chunkId;
};

/// The curves that map the time at which a controller is evaluated.
class CEaseCurveList final : public CCurveList
{
public:
    CEaseCurveList();
    CString GetName() const override { return "EaseCurveList"; }

    /// The last curve's value at `time`; `time` itself without curves.
    double EaseTime(double time) const;
};

/// Multiplier curves are kept and stored, but not applied.
class CMultCurveList final : public CCurveList
{
public:
    CMultCurveList();
    CString GetName() const override { return "MultCurveList"; }
};
} // namespace Engine::Scene
