#pragma once

#include "engine/geometry/vector.h"
#include "engine/scene/key.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Engine
{
class CArchive;
}

namespace Engine::Scene
{
/// A timed list of points with control handles.
struct CVector2PointWithControlsKey : Key
{
    /// A position and its four handles.
    struct CVector2PointWithControlsValue
    {
        static constexpr size_t kStoredSize = 40;

        CVector2 position;
        std::array<CVector2, 4> handles;

        bool operator==(const CVector2PointWithControlsValue&) const = default;
        void Serialize(CArchive& archive);
    };

    static constexpr size_t kStoredSize = 16;

    std::vector<CVector2PointWithControlsValue> value;

    void SerializeValue(CArchive& archive);
    bool LiesIn(const KeyBox& box) const { return box.HoldsTime(time); }
};

using PointWithControls = CVector2PointWithControlsKey::CVector2PointWithControlsValue;
/// The reflected value type of the point-list controller and of the wrap modifier's "Points".
using PointList = std::vector<PointWithControls>;

// Float by float. The result is as long as `a`; points that `b` lacks are taken from `a` unchanged.
PointList AddPoints(const PointList& a, const PointList& b);
PointList SubtractPoints(const PointList& a, const PointList& b);
PointList BlendPoints(const PointList& a, const PointList& b, float fraction);
} // namespace Engine::Scene
