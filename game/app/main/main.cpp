#include "engine/app/entry.h"
#include "engine/app/standard_application.h"
#include "engine/core/path.h"
#include "game/app/application_factory.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace
{
/// The game's files are looked for in the current folder. A launcher seldom makes that the program's own.
void EnterGameFolder()
{
    if (!Platform::FileExists("Settings.xml") && !Platform::FileExists(kPackageName))
        Platform::SetCurrentFolder(Engine::GetFolderPart(Platform::GetExecutablePath()));
}
} // namespace

int main(int argc, char** argv)
{
    EnterGameFolder();
    const auto application = CreateApplication(Engine::IsScreensaverModule());
    return Engine::RunApplication(*application, {argv + std::min(argc, 1), argv + argc});
}
