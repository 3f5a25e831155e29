#pragma once

#include "engine/core/string.h"

#include <map>

namespace Engine
{
/// Where a tracking allocator may register its blocks, so that the log can name those that are never freed.
class CMemoryTracker
{
public:
    static CMemoryTracker& Instance();

    void Add(const void* block, size_t size, std::string_view sourceFile, int line);
    void Remove(const void* block) { m_blocks.erase(block); }

    /// Blocks that exist already are no leaks.
    void SetCheckpoint() { m_checkpoint = m_allocations + 1; }
    /// Logs the blocks made since the checkpoint, the oldest first.
    void ReportMemoryLeaks();

private:
    struct Block
    {
        size_t size = 0;
        CString sourceFile;
        int line = 0;
        int number = 0;
    };

    std::map<const void*, Block> m_blocks;
    int m_allocations = 0;
    int m_checkpoint = 0;
};
} // namespace Engine
