#pragma once

// For this library only.

#include "platform/gpu/stage_programs.h"

#include <cstddef>

namespace Platform::Gpu
{
int SizeOfVertex(const VertexLayout& layout);

/// Turns the device's states into OpenGL's. It sends them all at every draw: OpenGL drops what has not changed.
class Pipeline
{
public:
    Pipeline();
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    /// False when OpenGL cannot draw with these states.
    bool Apply(const DeviceStates& states, const Viewport& viewport, const std::byte* vertices, int stride);

private:
    StagePrograms m_programs;
    std::array<unsigned, kStageCount> m_samplers{};
    /// How many stages the last draw used.
    int m_stagesInUse = 0;
};
} // namespace Platform::Gpu
