#include "engine/app/entry.h"

#include "engine/app/application.h"
#include "engine/core/path.h"
#include "platform/folders.h"

namespace Engine
{
bool IsScreensaverModule()
{
    return EqualsNoCase(GetExtension(Platform::GetExecutablePath()), ".scr");
}

ScreensaverRequest ParseScreensaverCommandLine(std::string_view commandLine)
{
    if (commandLine.empty())
        return ScreensaverRequest::Show;
    const size_t position = commandLine.find_first_of("acpsACPS");
    const char letter = position != std::string_view::npos ? ToLowerAscii(commandLine[position]) : '\0';
    return letter == 's'   ? ScreensaverRequest::Show
           : letter == 'c' ? ScreensaverRequest::Configure
                           : ScreensaverRequest::Other;
}

int RunApplication(CApplication& application, std::span<const char* const> arguments)
{
    application.FirstRunHook();

    CString commandLine;
    for (const char* argument : arguments)
        commandLine += CString(commandLine.IsEmpty() ? "" : " ") + argument;
    application.SetCommandLine(commandLine);

    if (application.IsAlreadyRunning())
        return 0;
    application.Run();
    return application.GetExitCode();
}
} // namespace Engine
