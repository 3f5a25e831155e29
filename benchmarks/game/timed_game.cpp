#include "benchmarks/game/timed_game.h"

#include "benchmarks/game/child_process.h"
#include "benchmarks/game/live_blocks.h"
#include "engine/app/entry.h"
#include "game/app/game_application.h"
#include "game/app/part_splash.h"
#include "game/chapter/part_game.h"
#include "game/menus/part_main_menu.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace Bench
{
namespace
{
/// Long enough for a visit's loading to settle, short enough for twenty visits.
constexpr int kFramesInChapter = 60;
constexpr int kFramesInMenu = 20;

long ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// The game itself, watched at the moments when it puts a frame on the screen and when its frame begins.
class CTimedGame final : public CGameApplication
{
public:
    CTimedGame(TimedRun run, int loads, std::FILE* output) : m_run(run), m_wantedLoads(loads), m_output(output) {}

    void Update(double time, double dt) override
    {
        if (m_run == TimedRun::ChapterLoads)
            FollowVisits();
        CGameApplication::Update(time, dt);
    }

    void DrawLoadingScreen(float fraction, bool ownLoad) override
    {
        CGameApplication::DrawLoadingScreen(fraction, ownLoad);
        m_loadingFrame = true;
    }

private:
    void FlipBuffers() override
    {
        CGameApplication::FlipBuffers();
        const int64_t now = NowNanoseconds();
        const bool loading = std::exchange(m_loadingFrame, false);
        if (!std::exchange(m_presented, true))
            std::fprintf(m_output, "picture %lld\n", static_cast<long long>(now));
        if (m_run == TimedRun::StartUp && FindScreen<CPartSplash>() && !loading)
        {
            std::fprintf(m_output, "splash %lld\n", static_cast<long long>(now));
            RequestQuit();
        }
        if (m_loadStart)
            ++m_loadingFrames;
        if (m_loadStart && FindScreen<CPartGame>() && !loading)
        {
            std::fprintf(m_output, "load %d %.4f %d\n", m_loads, static_cast<double>(now - *m_loadStart) * 1e-9,
                         std::exchange(m_loadingFrames, 0));
            m_loadStart.reset();
            m_frames = 0;
        }
        std::fflush(m_output);
    }

    void FollowVisits()
    {
        if (CPartGame* chapter = FindScreen<CPartGame>(); chapter && !m_loadStart)
        {
            if (++m_frames < kFramesInChapter)
                return;
            std::fprintf(m_output, "visit %d %ld %ld\n", m_loads, ResidentBytes(), CountLiveBlocks());
            chapter->SetResult(ChapterResult::Left);
            m_frames = 0;
        }
        else if (FindScreen<CPartMainMenu>() && ++m_frames >= kFramesInMenu)
        {
            m_frames = 0;
            if (m_loads == m_wantedLoads)
                return RequestQuit();
            ++m_loads;
            m_loadStart = NowNanoseconds();
            SwitchToGamePart();
        }
    }

    TimedRun m_run;
    int m_wantedLoads;
    std::FILE* m_output;
    bool m_presented = false;
    /// The frame on its way to the screen shows the loading screen.
    bool m_loadingFrame = false;
    int m_frames = 0;
    int m_loads = 0;
    std::optional<int64_t> m_loadStart;
    int m_loadingFrames = 0;
};
} // namespace

int RunTimedGame(TimedRun run, int loads, const std::string& outputPath)
{
    std::FILE* output = std::fopen(outputPath.c_str(), "w");
    if (!output)
        return 1;
    int code = 0;
    {
        CTimedGame game(run, loads, output);
        code = Engine::RunApplication(game, {});
    }
    std::fclose(output);
    return code;
}

} // namespace Bench
