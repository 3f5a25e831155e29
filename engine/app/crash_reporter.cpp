#include "engine/app/crash_reporter.h"

#include "engine/core/log.h"

namespace Engine
{
namespace
{
CCrashReporter* activeReporter = nullptr;

void HardExceptionFilter(const Platform::FaultInfo& fault)
{
    CLog::Instance().WriteLine("EXCEPTION FOUND: %s", "HARD EXCEPTION");
    activeReporter->Report(fault);
}
} // namespace

void CCrashReporter::Start(const CString& title, int faultExitCode)
{
    if (!m_library.LoadFromBesideProgram("Crash.dll"))
        return;

    InitFunction* const init = m_library.Find<InitFunction>("Crash_Init");
    m_attachFile = m_library.Find<AttachFunction>("Crash_AttachFile");
    m_report = m_library.Find<ReportFunction>("Crash_ReportException");
    m_done = m_library.Find<DoneFunction>("Crash_Done");
    if (init && m_attachFile && m_report && m_done)
        m_handle = init(m_library.GetHandle(), title.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!m_handle)
        return m_library.Unload();

    activeReporter = this;
    Platform::InstallFaultHandler(HardExceptionFilter, faultExitCode);
}

void CCrashReporter::Stop()
{
    if (!IsActive())
        return;
    Platform::RemoveFaultHandler();
    activeReporter = nullptr;
    m_done(std::exchange(m_handle, nullptr));
    m_library.Unload();
}

void CCrashReporter::AttachFile(const CString& path, const char* description)
{
    if (IsActive() && !path.IsEmpty())
        m_attachFile(m_handle, path.c_str(), description);
}

void CCrashReporter::Report(const Platform::FaultInfo& fault)
{
    if (IsActive())
        m_report(m_handle, &fault);
}
} // namespace Engine
