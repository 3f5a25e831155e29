#include "benchmarks/game/child_process.h"

#include "engine/core/exception.h"
#include "platform/folders.h"
#include "tests/support/game/game_runner.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Bench
{
namespace fs = std::filesystem;

int64_t NowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::string& folder, const std::string& dataHome)
{
    std::vector<std::string> environment{"XDG_DATA_HOME=" + dataHome};
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "XDG_DATA_HOME=", 14) != 0)
            environment.emplace_back(*variable);

    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (std::string& string : strings)
            result.push_back(string.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<std::string> argumentCopy = arguments;
    const std::vector<char*> argv = pointers(argumentCopy);
    const std::vector<char*> envp = pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw Engine::CException("Cannot start '%s': %s", arguments[0], std::strerror(error));
    return child;
}

int Wait(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string OwnProgram()
{
    return Platform::GetExecutablePath();
}

std::string MakeGameFolder(const std::string& path, const std::string& root, const std::string& graphics)
{
    fs::create_directories(path);
    for (const fs::directory_entry& file : fs::directory_iterator(Testing::GameRunner::GetGameFolder()))
        if (file.path().extension() == ".pak")
            fs::create_symlink(file, fs::path(path) / file.path().filename());
    std::ofstream(fs::path(path) / "Settings.xml")
        << "<settings scenecodegen='Off' " << root << "><graphics fullscreen='Off' " << graphics << "/></settings>\n";
    return path;
}

} // namespace Bench
