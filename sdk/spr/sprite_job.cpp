#include "sdk/spr/sprite_job.h"

#include "engine/core/thread.h"
#include "platform/processor.h"
#include "platform/thread_affinity.h"
#include "sdk/spr/sprite_set.h"

namespace SprSDK
{

SpriteJob::SpriteJob(std::vector<CompressedImage>& results, const CSprSpriteSet& set)
    : m_results(results), m_set(set), m_untaken(static_cast<int>(results.size()))
{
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
        for (int index = --m_untaken; index >= 0; index = --m_untaken)
            m_results[index] = m_set.GetImages()[index]->Serialize();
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
