#include "engine/core/fixed_block_pool.h"

namespace Engine
{

CFixedBlockPool::CFixedBlockPool(size_t blockSize, size_t blocksPerChunk)
    : m_blockSize((blockSize + sizeof(FreeBlock) - 1) / sizeof(FreeBlock) * sizeof(FreeBlock)),
      m_blocksPerChunk(blocksPerChunk)
{
}

void* CFixedBlockPool::Allocate()
{
    const std::lock_guard lock(m_mutex);
    if (!m_free)
        AddChunk();
    return std::exchange(m_free, m_free->next);
}

void CFixedBlockPool::Free(void* block)
{
    const std::lock_guard lock(m_mutex);
    m_free = new (block) FreeBlock{m_free};
}

void CFixedBlockPool::AddChunk()
{
    std::byte* chunk = m_chunks.emplace_back(std::make_unique<std::byte[]>(m_blockSize * m_blocksPerChunk)).get();
    for (size_t index = m_blocksPerChunk; index-- > 0;)
        m_free = new (chunk + index * m_blockSize) FreeBlock{m_free};
}

} // namespace Engine
