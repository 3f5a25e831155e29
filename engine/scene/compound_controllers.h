#pragma once

#include "engine/scene/controller.h"

#include <array>

namespace Engine::Scene
{
/// Animates a value of several floats with one float controller for each. The components are its reflected properties
/// and a cache: one whose controller is constant keeps what it was last given.
template <typename Value>
class CCompoundController : public CController
{
public:
    virtual Value GetCurrentValue() const = 0;
    virtual void SetCurrentValue(const Value& value) = 0;

    /// True when no component varies.
    bool IsConstant() const final;
    void GetValueAt(double time, Reflection::CValue& value) final;
    void SetValueAt(double time, const Reflection::CValue& value) final;

    float GetX() { return m_components[0]; }
    float GetY() { return m_components[1]; }
    float GetZ() { return m_components[2]; }
    float GetW() { return m_components[3]; }
    void SetX(float value) { m_components[0] = value; }
    void SetY(float value) { m_components[1] = value; }
    void SetZ(float value) { m_components[2] = value; }
    void SetW(float value) { m_components[3] = value; }

protected:
    std::array<float, 4> m_components = {};
};

/// A compound controller whose value is its components, so that they can be offset and scaled. W is never scaled.
template <typename Value>
class CVectorController : public CCompoundController<Value>
{
public:
    Value GetCurrentValue() const final;
    void SetCurrentValue(const Value& value) final;

    void OffsetKeyValues(const Reflection::CValue& offset, bool selectedOnly) final;
    void ScaleValues(VisitedSet& visited, const CVector3& factors) final;
    void OffsetValues(VisitedSet& visited, const CVector3& offsets) final;
};

extern template class CCompoundController<CVector2>;
extern template class CCompoundController<CVector3>;
extern template class CCompoundController<CVector4>;
extern template class CCompoundController<CAXYZ>;
extern template class CVectorController<CVector2>;
extern template class CVectorController<CVector3>;
extern template class CVectorController<CVector4>;

class CVector2Controller final : public CVectorController<CVector2>
{
public:
    CVector2Controller();
};

class CVector3Controller final : public CVectorController<CVector3>
{
public:
    CVector3Controller();
};

class CVector4Controller : public CVectorController<CVector4>
{
public:
    CVector4Controller();
};

/// Its children are stored as "r", "g", "b" and "a", though its properties are X to W.
class CRGBAController final : public CVector4Controller
{
public:
    CString GetSubAnimName(int index) const override;
};

/// A rotation from three angles in degrees. A rotation cannot be turned back into angles: setting one changes nothing.
class CEuler3Controller final : public CCompoundController<CAXYZ>
{
public:
    CEuler3Controller();

    CAXYZ GetCurrentValue() const override;
    void SetCurrentValue(const CAXYZ&) override {}
};
} // namespace Engine::Scene
