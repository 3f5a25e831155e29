#include "tests/support/graphics/private_desktop.h"

#include "engine/core/exception.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace Testing
{
namespace
{
/// Starts a program that ends with this process, and waits for the first line that it prints.
std::string StartAndAwaitLine(const std::string& command)
{
    const std::string script = "exec " + command + " 2>/dev/null";
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw Engine::CException("No pipe for '%s'", command);
    if (fork() == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        execlp("sh", "sh", "-c", script.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);

    std::string line;
    for (char character; read(ends[0], &character, 1) == 1 && character != '\n';)
        line += character;
    if (line.empty())
        throw Engine::CException("'%s' did not start", command);
    return line;
}
} // namespace

const PrivateDesktop& PrivateDesktop::Get()
{
    static const PrivateDesktop desktop;
    return desktop;
}

PrivateDesktop::PrivateDesktop()
{
    const std::string number =
        StartAndAwaitLine(fmt::sprintf("Xvfb -displayfd 1 -noreset -screen 0 %dx%dx24", kWidth, kHeight));
    setenv("DISPLAY", (":" + number).c_str(), true);
    if (const char* manager = std::getenv("TEST_WINDOW_MANAGER"))
    {
        StartAndAwaitLine(std::string(manager) + " --startup 'echo ready'");
        m_hasWindowManager = true;
    }
}

void PrivateDesktop::Do(const std::string& arguments) const
{
    if (std::system(("LC_ALL=C.UTF-8 xdotool " + arguments).c_str()) != 0)
        throw Engine::CException("xdotool %s failed", arguments);
}

Engine::Graphics::CBitmapData PrivateDesktop::Screenshot() const
{
    Engine::Graphics::CBitmapData picture(kWidth, kHeight);
    std::FILE* output = popen("import -silent -window root -depth 8 rgba:-", "r");
    const size_t read = output ? std::fread(picture.pixels.Bytes(), 1, picture.pixels.Size(), output) : 0;
    if (!output || pclose(output) != 0 || read != picture.pixels.Size())
        throw Engine::CException("The screen could not be read");
    return picture;
}
} // namespace Testing
