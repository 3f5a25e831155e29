// The phases of a run, the guard around them, and the application's places among the user's files.

#include "engine/app/application.h"

#include "engine/app/memory_tracker.h"
#include "engine/app/system_services.h"
#include "engine/controls/controls_builder.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "particles/glim_file_manager.h"
#include "platform/desktop.h"
#include "platform/folders.h"

namespace Engine
{
namespace
{
constexpr std::string_view kInstallPathValue = "InstallPath";
constexpr std::string_view kStartupPathValue = "StartupPath";

/// Never empty.
CString DescribeCurrentException()
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        if (*error.what())
            return error.what();
    }
    catch (int code)
    {
        return FormatString("Unknown error (code %d)", code);
    }
    catch (...)
    {
    }
    return "Unknown error";
}
} // namespace

CApplication::CApplication() = default;
CApplication::~CApplication() = default;

CString CApplication::GetSafeTitle() const
{
    CString title = m_title;
    title.ReplaceAll(":", " -");
    return title;
}

const CString& CApplication::GetDataFolder()
{
    if (!m_dataFolder)
    {
        const CString base = Platform::GetUserDataFolder();
        const CString folder = base + "/" + (m_company.IsEmpty() ? CString() : m_company + "/") + GetSafeTitle() + "/";
        m_dataFolder = !base.IsEmpty() && Platform::CreateFolders(folder) ? folder : CString();
    }
    return *m_dataFolder;
}

CString CApplication::GetRegistryPath() const
{
    return "Software\\" + m_company + "\\" + GetSafeTitle();
}

void CApplication::WriteStartupPath()
{
    OpenKeyStore(*this).Set(GetRegistryPath(), kStartupPathValue, Platform::GetCurrentFolder());
}

void CApplication::ReadInstallPath()
{
    const Platform::KeyStore store = OpenKeyStore(*this);
    std::optional<std::string> folder = store.Get(GetRegistryPath(), kInstallPathValue);
    if (!folder)
        folder = store.Get(GetRegistryPath(), kStartupPathValue);
    if (folder)
        Platform::SetCurrentFolder(*folder);
}

bool CApplication::IsAlreadyRunning()
{
    return !m_title.IsEmpty() && !m_instanceLock.Acquire(GetDataFolder() + m_title + "_GlobalMutex");
}

bool CApplication::Run()
{
    if (!Init())
        return false;
    SafeCall([this] { RunBody(); });
    Done();
    return true;
}

bool CApplication::Init()
{
    m_crashReporter.Start(m_title, kFailureExitCode);
    OpenLog();
    CMemoryTracker::Instance().SetCheckpoint();

    if (!SafeCall([this] { Create(); }))
        return true;
    Done();
    return false;
}

void CApplication::OpenLog()
{
    const CString path = GetDataFolder() + GetProgramName() + m_logNameSuffix + ".log";
    m_crashReporter.AttachFile(path, "Application Log File");
    m_crashReporter.AttachFile(GetConfigPath(), "Application Config File");
    m_crashReporter.AttachFile("Install.log", "Installation Log File");
    m_crashReporter.AttachFile("Settings.xml", "Settings File");

    CLog::Instance().SetCloseAfterEachWrite(false);
    CLog::Instance().Open(path, m_appendToLog);
}

void CApplication::Done()
{
    if (!m_errorText.IsEmpty() || SafeCall([this] { Destroy(); }))
        OnDestroy();
    ShowFatalError();

    m_crashReporter.Stop();
    CMemoryTracker::Instance().ReportMemoryLeaks();
    CLog::Instance().Close();
}

bool CApplication::SafeCall(const std::function<void()>& operation)
{
    try
    {
        operation();
        return false;
    }
    catch (...)
    {
        const CString message = DescribeCurrentException();
        CLog::Instance().WriteLine("EXCEPTION FOUND: %s", message);
        if (m_errorText.IsEmpty())
            m_errorText = message;
        return true;
    }
}

void CApplication::ShowFatalError()
{
    if (m_errorText.IsEmpty())
        return;
    if (m_crashReporter.IsActive())
        m_crashReporter.Report();
    else
        Platform::GetDesktop().ShowError("Application Error", DescribeFatalError(m_errorText));
}

void CApplication::MainLoop()
{
    while (!m_graphics->ProcessMessages(true))
        Tick();
}

void CApplication::RequestQuit()
{
    if (m_graphics)
        m_graphics->RequestQuit();
}
} // namespace Engine
