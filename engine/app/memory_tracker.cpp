#include "engine/app/memory_tracker.h"

#include "engine/core/log.h"

namespace Engine
{
CMemoryTracker& CMemoryTracker::Instance()
{
    static CMemoryTracker tracker;
    return tracker;
}

void CMemoryTracker::Add(const void* block, size_t size, std::string_view sourceFile, int line)
{
    m_blocks[block] = {size, sourceFile, line, ++m_allocations};
}

void CMemoryTracker::ReportMemoryLeaks()
{
    std::map<int, const Block*> leaks;
    for (const auto& [address, block] : m_blocks)
        if (block.number >= m_checkpoint)
            leaks[block.number] = &block;
    if (leaks.empty())
        return;

    const ScopedLogSection section("Memory Leaks");
    for (const auto& [number, block] : leaks)
    {
        CLog::Instance().WriteLine("File : %s, Line : %d, Size : %d, Allocated : %d", block->sourceFile, block->line,
                                   block->size, number);
        m_checkpoint = number;
    }
}
} // namespace Engine
