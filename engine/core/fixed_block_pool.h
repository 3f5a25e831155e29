#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine
{

/// Hands out blocks of one size, to any thread. It grows by whole chunks and frees them only when it is destroyed.
class CFixedBlockPool
{
public:
    CFixedBlockPool(size_t blockSize, size_t blocksPerChunk);

    void* Allocate();
    void Free(void* block);

private:
    struct FreeBlock
    {
        FreeBlock* next;
    };

    void AddChunk();

    std::mutex m_mutex;
    size_t m_blockSize;
    size_t m_blocksPerChunk;
    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    FreeBlock* m_free = nullptr;
};

} // namespace Engine
