#include "tests/support/graphics/private_desktop.h"

#include "engine/core/exception.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace Testing
{
namespace
{
constexpr int kTrueColorDepth = 24;

struct Started
{
    pid_t id = -1;
    std::string firstLine;
};

/// Starts a program that ends with this process, and waits for the first line that it prints.
Started StartAndAwaitLine(const std::string& command)
{
    const std::string script = "exec " + command + " 2>/dev/null";
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw Engine::CException("No pipe for '%s'", command);
    const pid_t child = fork();
    if (child == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        execlp("sh", "sh", "-c", script.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);

    Started started{child, {}};
    for (char character; read(ends[0], &character, 1) == 1 && character != '\n';)
        started.firstLine += character;
    close(ends[0]);
    if (started.firstLine.empty())
        throw Engine::CException("'%s' did not start", command);
    return started;
}
} // namespace

const PrivateDesktop& PrivateDesktop::Get()
{
    static const PrivateDesktop desktop(kTrueColorDepth, true);
    return desktop;
}

std::unique_ptr<PrivateDesktop> PrivateDesktop::StartAnother(int depth)
{
    return std::unique_ptr<PrivateDesktop>(new PrivateDesktop(depth, false));
}

PrivateDesktop::PrivateDesktop(int depth, bool shared)
{
    const Started server =
        StartAndAwaitLine(fmt::sprintf("Xvfb -displayfd 1 -noreset -screen 0 %dx%dx%d", kWidth, kHeight, depth));
    m_server = server.id;
    m_name = ":" + server.firstLine;
    if (!shared)
        return;

    setenv("DISPLAY", m_name.c_str(), true);
    if (const char* manager = std::getenv("TEST_WINDOW_MANAGER"))
    {
        StartAndAwaitLine(std::string(manager) + " --startup 'echo ready'");
        m_hasWindowManager = true;
    }
}

PrivateDesktop::~PrivateDesktop()
{
    Kill();
}

void PrivateDesktop::Kill()
{
    if (m_server <= 0)
        return;
    kill(m_server, SIGKILL);
    waitpid(m_server, nullptr, 0);
    m_server = -1;
}

void PrivateDesktop::Do(const std::string& arguments) const
{
    if (std::system(("LC_ALL=C.UTF-8 DISPLAY=" + m_name + " xdotool " + arguments).c_str()) != 0)
        throw Engine::CException("xdotool %s failed", arguments);
}

Engine::Graphics::CBitmapData PrivateDesktop::Screenshot() const
{
    Engine::Graphics::CBitmapData picture(kWidth, kHeight);
    const std::string command = "DISPLAY=" + m_name + " import -silent -window root -depth 8 rgba:-";
    std::FILE* output = popen(command.c_str(), "r");
    const size_t read = output ? std::fread(picture.pixels.Bytes(), 1, picture.pixels.Size(), output) : 0;
    if (!output || pclose(output) != 0 || read != picture.pixels.Size())
        throw Engine::CException("The screen could not be read");
    return picture;
}
} // namespace Testing
