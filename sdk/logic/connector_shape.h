#pragma once

#include <array>
#include <cstdint>

namespace Engine
{
class CArchive;
}

namespace LogicSDK
{

/// How an editor routes a connector's line. The game only carries it along.
class CLogicConnectorShape
{
public:
    /// The one kind that has no data.
    static constexpr int kStraight = 0;

    /// Throws `CLogicException` for a kind outside 0..7.
    explicit CLogicConnectorShape(int kind);

    int GetKind() const { return m_kind; }
    void Serialize(Engine::CArchive& archive);

    int32_t direction = 0;
    bool isAdjusted = false;
    /// The kind decides how many of them count.
    std::array<float, 3> bends{};

private:
    int m_kind;
};

} // namespace LogicSDK
