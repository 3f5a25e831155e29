#pragma once

#include "engine/core/loading_task.h"

#include <vector>

namespace Engine
{
class CStandardApplication;

struct LoadingRequest
{
    bool showProgress = true;
    bool updateControls = false;
    /// Only what a device reset loses: the textures of sprites and particles.
    bool texturesOnly = false;
    /// The least time that the progress screen shows, if there is anything to load.
    double seconds = 0.0;
};

/// Works off what the file managers have deferred, with a frame of the application's loading screen before the first
/// item, after the last, and between items as often as a display refreshes.
class CLoadingLoop
{
public:
    explicit CLoadingLoop(CStandardApplication& application) : m_application(application) {}

    void Run(const LoadingRequest& request);

    /// For a device that has been reset: while the loop runs, it starts again and the answer is true.
    bool RequestRestart();

private:
    using Tasks = std::vector<CRefPointer<ILoadingTask>>;

    Tasks CreateTasks(LoadingMode mode, bool texturesOnly) const;
    /// These two answer false when they gave up for a restart.
    bool RunCycle(const LoadingRequest& request);
    bool RunWithProgress(const Tasks& tasks, const LoadingRequest& request);
    void ShowProgress(float fraction, double time, double length, bool updateControls);

    CStandardApplication& m_application;
    bool m_busy = false;
    bool m_restartRequested = false;
};
} // namespace Engine
