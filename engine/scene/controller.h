#pragma once

#include "engine/scene/animatable.h"
#include "engine/scene/time_value.h"

namespace Engine::Scene
{
/// What a controller gives outside the times for which it has data.
enum class OutOfRangeType : int32_t
{
    Invalid = -1,
    OrtConstant = 0,       ///< The value at the nearer end.
    OrtCycle = 1,          ///< The time is wrapped into the range.
    OrtLoop = 2,           ///< The same.
    OrtPingPong = 3,       ///< The time runs back and forth.
    OrtLinear = 4,         ///< The edge value continued with the edge slope, which is level for every controller.
    OrtRelativeRepeat = 5, ///< Wrapped, plus the change over one range for each range passed.
    OrtIdentity = 6,       ///< The edge value plus the time since the edge.
};

enum class RangeSide
{
    Before = 1,
    After = 2,
};

/// Empty by default.
struct TimeRange
{
    double start = -kEndOfTime;
    double end = -kEndOfTime;
};

/// Gives one property its value at a time.
class CController : public CAnimatable
{
public:
    CString GetName() const override { return "Controller"; }
    bool Serialize(CArchive& archive, int version) override;

    /// The value with easing and the out-of-range rules. Where the rules give none, `value` is left as it is.
    virtual void GetValueAt(double time, Reflection::CValue& value) = 0;
    /// Stores a value at a time, which is not eased. Throws "Unable to convert" for a value of another type.
    virtual void SetValueAt(double time, const Reflection::CValue& value) = 0;

    /// Throws CException when the class has no value type attribute.
    const Reflection::CClassDescriptor& GetValueType() const;
    virtual bool IsKeyframed() const { return false; }
    virtual TimeRange GetTimeRange() const { return {}; }
    /// Adds a float curve that maps the time before evaluation; ignored by controllers without data of their own.
    virtual void AddEaseCurve(CController& /*curve*/) {}

    void SetOutOfRangeType(OutOfRangeType type, RangeSide side);
    OutOfRangeType GetOutOfRangeType(RangeSide side) const;

protected:
    /// The type for the side of `range` on which `time` lies; a time inside counts as after.
    OutOfRangeType GetOutOfRangeTypeAt(const TimeRange& range, double time) const
    {
        return range.start >= time ? m_typeBefore : m_typeAfter;
    }

private:
    OutOfRangeType m_typeBefore = OutOfRangeType::OrtConstant;
    OutOfRangeType m_typeAfter = OutOfRangeType::OrtConstant;
};

// Marks that tell the registry which type of value a controller class gives.
struct IFloatController
{
};
struct IBoolController
{
};
struct IVector2Controller
{
};
struct IVector3Controller
{
};
struct IVector4Controller
{
};
struct IAXYZController
{
};

/// Marks a controller class that applies the out-of-range rules itself.
struct ISupportGetORTControllerValue
{
};
} // namespace Engine::Scene
