#include "platform/message_box.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <string>

namespace Platform
{
namespace
{
constexpr int kEndRequests[] = {SIGTERM, SIGINT};

struct sigaction requestActions[std::size(kEndRequests)];
std::atomic<pid_t> waitingProcess = 0;

/// The desktop may show a box from a child of its own, which would outlive us and wait for its click.
void OnChildForked()
{
    const pid_t parent = waitingProcess;
    if (parent == 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(EXIT_FAILURE);
}
} // namespace

EndOnRequestWhileWaiting::EndOnRequestWhileWaiting()
{
    static std::once_flag childWatch;
    std::call_once(childWatch, [] { pthread_atfork(nullptr, nullptr, OnChildForked); });

    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    for (size_t index = 0; index < std::size(kEndRequests); ++index)
        sigaction(kEndRequests[index], &plain, &requestActions[index]);
    waitingProcess = getpid();
}

EndOnRequestWhileWaiting::~EndOnRequestWhileWaiting()
{
    waitingProcess = 0;
    for (size_t index = 0; index < std::size(kEndRequests); ++index)
        sigaction(kEndRequests[index], &requestActions[index], nullptr);
}

void ShowMessageBox(std::string_view title, std::string_view text, MessageKind kind)
{
    const std::string caption(title);
    const std::string message(text);
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());

    const Uint32 flags = kind == MessageKind::Error     ? SDL_MESSAGEBOX_ERROR
                         : kind == MessageKind::Warning ? SDL_MESSAGEBOX_WARNING
                                                        : SDL_MESSAGEBOX_INFORMATION;
    const EndOnRequestWhileWaiting waiting;
    SDL_ShowSimpleMessageBox(flags, caption.c_str(), message.c_str(), nullptr);
}
} // namespace Platform
