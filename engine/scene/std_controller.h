#pragma once

#include "engine/scene/controller.h"
#include "engine/scene/curve_list.h"

namespace Engine::Scene
{
/// A controller with data of its own over time. It adds easing and the out-of-range rules to the plain value.
/// Its children are its own properties' controllers, then the ease curves, then the multiplier curves.
class CStdController : public CController
{
public:
    CStdController();

    bool Serialize(CArchive& archive, int version) override;
    Reply OnReferenceMessage(CReferenceTarget& from, Message message) override;
    void GetValueAt(double time, Reflection::CValue& value) override;
    void SetValueAt(double time, const Reflection::CValue& value) override { StoreValueAt(time, value); }
    /// An empty key table first gets the keys 0 and 100, both at time 0.
    void AddEaseCurve(CController& curve) override;

    int GetSubAnimCount() const override;
    CAnimatable* GetSubAnim(int index) const override;
    CString GetSubAnimName(int index) const override;
    const Reflection::CClassDescriptor* GetSubAnimValueType(int index) const override;
    void SetControllerAt(CController* controller, int index) override;
    void RemoveController(int index) override;

    double GetEasedTime(double time) const { return m_isEased ? m_easeCurves->EaseTime(time) : time; }

    /// The plain value, without easing or out-of-range rules.
    virtual void EvaluateAt(double time, Reflection::CValue& value) const = 0;
    /// The value with the out-of-range rules, without easing. These general rules give no value outside the range for
    /// OrtLinear, OrtRelativeRepeat and OrtIdentity; the ISupportGetORTControllerValue classes bring their own.
    virtual void EvaluateOutOfRangeAt(double time, Reflection::CValue& value) const;
    virtual void StoreValueAt(double /*time*/, const Reflection::CValue& /*value*/) {}

private:
    struct CurveSlot
    {
        CCurveList* list;
        int index;
    };
    /// Where a child lies; the index is negative for the controller of an own property.
    CurveSlot FindCurve(int index) const;

    CRefPointer<CEaseCurveList> m_easeCurves;
    CRefPointer<CMultCurveList> m_multCurves;
    /// Spares the many controllers without ease curves a look into their list on every evaluation.
    bool m_isEased = false;
};
} // namespace Engine::Scene
