#include "platform/fault_handler.h"

#include <signal.h>
#include <unistd.h>

#include <iterator>

namespace Platform
{
namespace
{
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

struct sigaction previousActions[std::size(kFaultSignals)];
FaultHandler installedHandler = nullptr;
int faultExitCode = 0;

void OnFault(int, siginfo_t* record, void* context)
{
    installedHandler({record, context});
    _exit(faultExitCode);
}
} // namespace

void InstallFaultHandler(FaultHandler handler, int exitCode)
{
    RemoveFaultHandler();
    installedHandler = handler;
    faultExitCode = exitCode;

    struct sigaction action = {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    for (size_t index = 0; index < std::size(kFaultSignals); ++index)
        sigaction(kFaultSignals[index], &action, &previousActions[index]);
}

void RemoveFaultHandler()
{
    if (!installedHandler)
        return;
    for (size_t index = 0; index < std::size(kFaultSignals); ++index)
        sigaction(kFaultSignals[index], &previousActions[index], nullptr);
    installedHandler = nullptr;
}
} // namespace Platform
