#include "sdk/logic/connector_shape.h"

#include "engine/core/archive.h"

namespace LogicSDK
{
namespace
{

struct ShapeKind
{
    int bendCount;
    std::array<float, 3> defaults;
};

constexpr float kMidway = 0.5f;
constexpr float kStub = 20.0f;

constexpr ShapeKind kShapeKinds[] = {
    {0, {}}, {1, {kMidway}},      {1, {kStub}},          {3, {kStub, kStub, kMidway}}, {3, {kStub, kStub, kStub}},
    {0, {}}, {2, {kStub, kStub}}, {2, {kStub, kMidway}},
};

} // namespace

CLogicConnectorShape::CLogicConnectorShape(int kind) : m_kind(kind)
{
    if (kind < 0 || kind >= std::ssize(kShapeKinds))
        throw CLogicException("Unknown connector shape %d", kind);
    bends = kShapeKinds[kind].defaults;
}

void CLogicConnectorShape::Serialize(Engine::CArchive& archive)
{
    if (m_kind == kStraight)
        return;

    archive.Serialize(direction, isAdjusted);
    for (float& bend : std::span(bends).first(kShapeKinds[m_kind].bendCount))
        archive.Serialize(bend);
}

} // namespace LogicSDK
