#include "engine/app/loading_loop.h"

#include "engine/app/standard_application.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/file_manager.h"
#include "engine/core/timer.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/sound/sample_registry.h"
#include "engine/sound/sound_manager.h"
#include "particles/glim_file_manager.h"
#include "sdk/place/place_file_manager.h"

#include <optional>

namespace Engine
{
namespace
{
/// As often as a display refreshes.
constexpr double kLeastSecondsBetweenFrames = 1.0 / 60;

/// What a loading step reads it copies out of the packages, so the pages that it was read from are only a cache; left
/// to the system, they would add a whole chapter's files to the game's memory at the end of its load.
void ReleasePackagePages()
{
    CFileManager::Instance().ReleaseResidentPages();
}
} // namespace

void CLoadingLoop::Run(const LoadingRequest& request)
{
    struct BusyScope
    {
        bool& busy;
        bool wasBusy = std::exchange(busy, true);
        ~BusyScope() { busy = wasBusy; }
    } const scope{m_busy};

    m_restartRequested = false;
    bool restarted = false;
    while (!RunCycle(request))
    {
        m_restartRequested = false;
        restarted = true;
    }
    if (restarted && !request.texturesOnly)
        m_application.GetGraphics().GetDeviceObjects().RestoreAll(Graphics::RestorePass::AfterReload);
}

bool CLoadingLoop::RequestRestart()
{
    m_restartRequested = m_busy;
    return m_busy;
}

CLoadingLoop::Tasks CLoadingLoop::CreateTasks(LoadingMode mode, bool texturesOnly) const
{
    Graphics::CGraphics& graphics = m_application.GetGraphics();
    Tasks tasks{graphics.GetSprFileManager().CreateTaskSource(mode)};
    if (Particles::CGlimFileManager* particles = m_application.FindParticleManager())
        tasks.push_back(particles->CreateTextureTask(mode));
    if (texturesOnly)
        return tasks;

    if (Sound::CSampleRegistry* samples = Sound::CSoundManager::Instance().GetRegistry())
        tasks.push_back(samples->CreateLoadTask(mode));
    tasks.push_back(graphics.GetFileManager<PlaceFileManager>().CreatePrepareTask(mode));
    return tasks;
}

bool CLoadingLoop::RunCycle(const LoadingRequest& request)
{
    for (const auto& task : CreateTasks(LoadingMode::Resident, request.texturesOnly))
    {
        task->RunAll();
        ReleasePackagePages();
    }

    const Tasks tasks = CreateTasks(LoadingMode::NonResident, request.texturesOnly);
    if (!request.showProgress)
    {
        for (const auto& task : tasks)
        {
            task->RunAll();
            ReleasePackagePages();
        }
        return true;
    }

    for (const auto& task : tasks)
        task->Build();
    const bool complete = RunWithProgress(tasks, request);
    for (const auto& task : tasks)
        task->Finish();
    return complete;
}

bool CLoadingLoop::RunWithProgress(const Tasks& tasks, const LoadingRequest& request)
{
    std::vector<std::pair<ILoadingTask*, int>> items;
    for (const auto& task : tasks)
        for (int index = 0; index < task->Count(); ++index)
            items.emplace_back(task.Get(), index);
    if (items.empty())
        return true;

    Graphics::CGraphics& graphics = m_application.GetGraphics();
    const CTimer& clock = CTimer::Instance();
    double time = clock.NowSeconds();
    double length = 0.0;
    std::optional<double> shownAt;
    for (size_t done = 0; done <= items.size(); ++done)
    {
        if (request.seconds > 0.0)
            Sleep(request.seconds / static_cast<double>(items.size()));
        graphics.ProcessMessages(graphics.IsFullscreen(), 1);
        m_application.PollInput();

        // A frame for every item would hold a long load to the pace of the display, or of a software renderer. The
        // frames that are left out hand their time on to the next one shown.
        const bool last = done == items.size();
        if (!shownAt || last || clock.NowSeconds() - *shownAt >= kLeastSecondsBetweenFrames)
        {
            ShowProgress(static_cast<float>(done) / static_cast<float>(items.size()), time, length,
                         request.updateControls);
            shownAt = clock.NowSeconds();
            time += length;
        }
        if (m_restartRequested)
            return false;
        if (!last)
        {
            items[done].first->Run(items[done].second);
            ReleasePackagePages();
        }

        length = clock.NowSeconds() - time;
    }
    return true;
}

void CLoadingLoop::ShowProgress(float fraction, double time, double length, bool updateControls)
{
    if (!m_application.BeginFrame())
        return;
    // Beginning the scene is where a lost device comes back, without its textures.
    if (m_restartRequested)
        return m_application.EndScene();

    if (Controls::CControlsManager* controls = m_application.FindControlsManager(); controls && updateControls)
        controls->Update(time, length);
    m_application.UpdateLoading(time, length);
    m_application.RenderLoadingScreen(fraction, false);
    m_application.EndFrame();
}
} // namespace Engine
