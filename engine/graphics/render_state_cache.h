#pragma once

#include "engine/graphics/graphics_types.h"

#include <array>
#include <optional>

namespace Engine::Graphics
{
class CRenderDevice;

/// The states that change from batch to batch.
struct RenderStates
{
    /// By RenderSwitch; empty until it has been set.
    std::array<std::optional<bool>, kRenderSwitchCount> switches{};
    BlendFunc blend{};
    /// Of stage 0.
    FilterState filter{};

    std::optional<bool>& operator[](RenderSwitch id) { return switches[static_cast<size_t>(id)]; }
    const std::optional<bool>& operator[](RenderSwitch id) const { return switches[static_cast<size_t>(id)]; }
};

/// What drawing code has asked for beside what the device was last told, so that only differences are sent.
struct RenderStateCache
{
    RenderStates requested;
    RenderStates applied;

    void Apply(CRenderDevice& device);
    /// Forgets what the device was told.
    void Reset() { applied = {}; }
};

/// The blending that is recorded with each quad in dirty-region mode.
struct RecorderBlend
{
    BlendFunc func{BlendFactor::One, BlendFactor::One};
    bool enabled = false;

    bool operator==(const RecorderBlend&) const = default;
};
} // namespace Engine::Graphics
