#include "sdk/spr/sprite_job.h"

#include "engine/core/thread.h"
#include "platform/processor.h"
#include "platform/thread_affinity.h"
#include "sdk/spr/sprite_set.h"

#include <numeric>

namespace SprSDK
{

namespace
{
/// JPEG is quick; deflate and the wavelets are not.
bool IsQuickCodec(ColorCodec codec)
{
    return codec == ColorCodec::JpegWithMask || codec == ColorCodec::OldJpegWithMask;
}
} // namespace

SpriteJob::SpriteJob(std::vector<CompressedImage>& results, const CSprSpriteSet& set)
    : m_results(results), m_set(set), m_order(results.size()), m_untaken(static_cast<int>(results.size()))
{
    // The slow pages first, so that no worker is left alone with one of them at the end.
    const auto cost = [&set](int index) {
        const CAnimBitmap& image = *set.GetImages()[index];
        const bool slow = !image.GetProfile() || !IsQuickCodec(image.GetProfile()->colorCodec);
        return std::pair(slow, static_cast<int64_t>(image.GetWidth()) * image.GetHeight());
    };
    std::iota(m_order.begin(), m_order.end(), 0);
    std::ranges::stable_sort(m_order, {}, cost);
}

void SpriteJob::RunOnAllProcessors()
{
    std::vector<Engine::CThread> workers(Platform::CountProcessors());
    for (int processor = 0; processor < std::ssize(workers); ++processor)
    {
        workers[processor].Create([this, processor] {
            Platform::PinThreadToProcessor(processor);
            Run();
        });
    }
    for (Engine::CThread& worker : workers)
        worker.Join();
    if (m_firstError)
        std::rethrow_exception(m_firstError);
}

void SpriteJob::Run()
{
    try
    {
        for (int taken = --m_untaken; taken >= 0; taken = --m_untaken)
        {
            const int index = m_order[taken];
            m_results[index] = m_set.GetImages()[index]->Serialize();
        }
    }
    catch (...)
    {
        const std::lock_guard lock(m_errorLock);
        if (!m_firstError)
            m_firstError = std::current_exception();
        m_untaken = -1;
    }
}

} // namespace SprSDK
