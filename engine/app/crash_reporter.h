#pragma once

#include "engine/core/string.h"
#include "platform/fault_handler.h"
#include "platform/shared_library.h"

namespace Engine
{
/// The optional library "Crash.dll" beside the program. While it is active it hears of fatal errors in the player's
/// place, and of processor faults, which then end the process. Without it every operation does nothing.
class CCrashReporter
{
public:
    ~CCrashReporter() { Stop(); }

    void Start(const CString& title, int faultExitCode);
    void Stop();
    bool IsActive() const { return m_handle != nullptr; }

    /// Names a file to go with a report. An empty path is ignored.
    void AttachFile(const CString& path, const char* description);
    void Report(const Platform::FaultInfo& fault = {});

private:
    using InitFunction = void*(void* library, const char* title, void*, void*, void*, void*, void*);
    using AttachFunction = void(void* handle, const char* path, const char* description);
    using ReportFunction = void(void* handle, const Platform::FaultInfo* fault);
    using DoneFunction = void(void* handle);

    Platform::SharedLibrary m_library;
    AttachFunction* m_attachFile = nullptr;
    ReportFunction* m_report = nullptr;
    DoneFunction* m_done = nullptr;
    void* m_handle = nullptr;
};
} // namespace Engine
