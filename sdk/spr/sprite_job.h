#pragma once

#include "sdk/spr/anim_bitmap.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

namespace SprSDK
{

/// Compresses the images of a set into one result slot each, on one thread per processor.
class SpriteJob
{
public:
    SpriteJob(std::vector<CompressedImage>& results, const CSprSpriteSet& set);

    /// Returns when every worker has ended. The first failure stops the others and is thrown from here.
    void RunOnAllProcessors();

private:
    void Run();

    std::vector<CompressedImage>& m_results;
    const CSprSpriteSet& m_set;
    /// The images by index, the slowest to compress last, as the workers take them from the back.
    std::vector<int> m_order;
    /// Counts down through the order to the images that no worker has taken yet.
    std::atomic<int> m_untaken;
    std::mutex m_errorLock;
    std::exception_ptr m_firstError;
};

} // namespace SprSDK
