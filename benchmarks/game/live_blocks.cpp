#include "benchmarks/game/live_blocks.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long> liveBlocks{0};
}

namespace Bench
{
long CountLiveBlocks()
{
    return liveBlocks.load();
}
} // namespace Bench

// The array forms and the sized delete come here by default, so these four see every ordinary block.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (void* block = std::malloc(size == 0 ? 1 : size))
    {
        liveBlocks.fetch_add(1, std::memory_order_relaxed);
        return block;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block)
        liveBlocks.fetch_add(1, std::memory_order_relaxed);
    return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    if (block)
        liveBlocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}
