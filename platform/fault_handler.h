#pragma once

namespace Platform
{
/// The system's own records of a processor fault.
struct FaultInfo
{
    const void* record = nullptr;
    const void* context = nullptr;
};

/// Runs on the thread that failed, in a process that is beyond repair. It must not throw.
using FaultHandler = void (*)(const FaultInfo& fault);

/// From now on a processor fault calls the handler and then ends the process with that exit code.
void InstallFaultHandler(FaultHandler handler, int exitCode);
/// Brings back what was in place before.
void RemoveFaultHandler();
} // namespace Platform
