#pragma once

#include <cstdint>

namespace Platform
{
/// The answer to one question of the processor's identification instruction.
struct ProcessorLeaf
{
    std::uint32_t eax = 0;
    std::uint32_t ebx = 0;
    std::uint32_t ecx = 0;
    std::uint32_t edx = 0;
};

/// All zero for a leaf above the processor's highest, and on a processor without the instruction.
ProcessorLeaf ReadProcessorLeaf(std::uint32_t leaf);

/// The rate of the time-stamp counter in MHz, measured over 10 ms; 0 without such a counter.
int MeasureProcessorSpeed();

/// How many processors the program may run on; at least 1.
int CountProcessors();
} // namespace Platform
