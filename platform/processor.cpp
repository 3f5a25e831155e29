#include "platform/processor.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#ifdef __x86_64__
#include <cpuid.h>
#endif

namespace Platform
{
#ifdef __x86_64__

ProcessorLeaf ReadProcessorLeaf(std::uint32_t leaf)
{
    ProcessorLeaf answer;
    return __get_cpuid(leaf, &answer.eax, &answer.ebx, &answer.ecx, &answer.edx) ? answer : ProcessorLeaf{};
}

int MeasureProcessorSpeed()
{
    using namespace std::chrono;
    constexpr auto kSpan = milliseconds(10);

    // An ordinary user may not raise the priority; dividing by the time that really passed makes up for it.
    const int priority = getpriority(PRIO_PROCESS, 0);
    setpriority(PRIO_PROCESS, 0, PRIO_MIN);

    const auto start = steady_clock::now();
    const std::uint64_t startCycles = __builtin_ia32_rdtsc();
    auto elapsed = microseconds::zero();
    while (elapsed < kSpan)
        elapsed = duration_cast<microseconds>(steady_clock::now() - start);
    const std::uint64_t cycles = __builtin_ia32_rdtsc() - startCycles;

    setpriority(PRIO_PROCESS, 0, priority);
    return static_cast<int>(cycles / static_cast<std::uint64_t>(elapsed.count()));
}

#else

ProcessorLeaf ReadProcessorLeaf(std::uint32_t)
{
    return {};
}

int MeasureProcessorSpeed()
{
    return 0;
}

#endif

int CountProcessors()
{
    cpu_set_t allowed;
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? std::max(CPU_COUNT(&allowed), 1) : 1;
}
} // namespace Platform
