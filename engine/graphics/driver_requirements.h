#pragma once

#include <cstdint>

namespace Engine::Graphics
{
/// The most video memory that any driver tried so far has found, in bytes.
struct VideoMemoryRecord
{
    static constexpr uint32_t kUnknown = 0xFFFFFFFF;

    uint32_t total = kUnknown;
    uint32_t free = kUnknown;

    void UpdateTotal(uint32_t amount)
    {
        if (total == kUnknown || (total != 0 && amount > total))
            total = amount;
    }

    void UpdateFree(uint32_t amount)
    {
        if (free == kUnknown || (amount != kUnknown && amount > free))
            free = amount;
    }

    /// False when either amount is unknown.
    bool HasLessFreeThan(uint32_t minimum) const { return minimum != kUnknown && free != kUnknown && free < minimum; }
};

/// What the application demands of a driver that it is about to create.
struct DriverRequirements
{
    /// Makes Create fail when the device is not good enough.
    bool check = false;
    uint32_t minimumFreeVideoMemory = VideoMemoryRecord::kUnknown;
    /// The caller's; written only while Create runs.
    VideoMemoryRecord* videoMemory = nullptr;
};
} // namespace Engine::Graphics
