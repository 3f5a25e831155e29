#pragma once

// For this library only.

#include "platform/gpu/states.h"

#include <map>
#include <string>

namespace Platform::Gpu
{
/// Does the work of the texture stages, the specular colour and the fog in a fragment program, written at first need
/// for each arrangement of them. OpenGL's own combiners cannot read the specular colour.
class StagePrograms
{
public:
    StagePrograms() = default;
    ~StagePrograms();
    StagePrograms(const StagePrograms&) = delete;
    StagePrograms& operator=(const StagePrograms&) = delete;

    /// Makes the program for the first `stageCount` stages current. False when OpenGL refuses it.
    bool Use(const DeviceStates& states, int stageCount);

private:
    struct Arrangement
    {
        std::array<Combiner, kStageCount> colors{};
        std::array<Combiner, kStageCount> alphas{};
        int stageCount = 0;
        bool specular = false;
        FogCurve fog = FogCurve::None;

        auto operator<=>(const Arrangement&) const = default;
    };

    struct Program
    {
        /// 0 when it was refused.
        unsigned name = 0;
        int factorLocation = -1;
    };

    static std::string WriteSource(const Arrangement& arrangement);
    static Program Build(const Arrangement& arrangement);

    std::map<Arrangement, Program> m_programs;
};
} // namespace Platform::Gpu
