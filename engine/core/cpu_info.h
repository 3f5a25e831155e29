#pragma once

#include "platform/processor.h"

#include <cstdint>
#include <functional>

namespace Engine
{
/// The bits of CCpuInfo::features.
namespace CpuFeature
{
inline constexpr uint32_t RDTSC = 0x1;
inline constexpr uint32_t MMX = 0x2;
inline constexpr uint32_t MMXExt = 0x4;
inline constexpr uint32_t Amd3DNow = 0x10;
inline constexpr uint32_t Amd3DNowExt = 0x20;
inline constexpr uint32_t SSE = 0x40;
inline constexpr uint32_t SSE2 = 0x80;
inline constexpr uint32_t ThermalMonitor = 0x200;
inline constexpr uint32_t ACPI = 0x400;
inline constexpr uint32_t PowerStateControl = 0x800;
} // namespace CpuFeature

/// What the processor can do.
struct CCpuInfo
{
    using LeafReader = std::function<Platform::ProcessorLeaf(uint32_t leaf)>;

    uint32_t features = 0;
    /// 0 when unknown.
    int speedMHz = 0;
    int processorCount = 1;

    /// This machine's; blank until the application has called Detect on it.
    static CCpuInfo& Instance();
    static uint32_t ReadFeatures(const LeafReader& readLeaf);

    /// Measures this machine, which takes 10 ms, and logs the result.
    void Detect();
    void Log() const;
    bool Has(uint32_t feature) const { return (features & feature) != 0; }
};
} // namespace Engine
