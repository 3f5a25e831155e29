#include "benchmarks/game/resident_memory.h"

#include "benchmarks/game/child_process.h"
#include "engine/core/exception.h"
#include "tests/support/game/game_runner.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>

namespace Bench
{
namespace
{
constexpr long kBytesPerKilobyte = 1024;

/// A field of "/proc/PID/status", in bytes; 0 when it is missing.
long ReadStatus(pid_t process, std::string_view field)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1)) * kBytesPerKilobyte;
    return 0;
}
} // namespace

ResidentSize MeasureBuiltGame(const std::string& folder, const std::string& dataHome, double seconds)
{
    const pid_t game = Spawn({Testing::GameRunner::GetGameFolder() + "/DuskWeave"}, folder, dataHome);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    ResidentSize size{.peakBytes = ReadStatus(game, "VmHWM"), .lastBytes = ReadStatus(game, "VmRSS")};
    int status = 0;
    const bool ended = waitpid(game, &status, WNOHANG) == game;
    if (!ended)
    {
        kill(game, SIGKILL);
        Wait(game);
    }
    if (ended || size.peakBytes == 0)
        throw Engine::CException("The game ended before it was measured");
    return size;
}

} // namespace Bench
