#include "platform/desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace Platform
{
namespace
{
using CommandLine = std::vector<std::string>;

/// Runs an installed program without a shell and waits for it; true when it reports success.
bool RunTool(CommandLine command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ToFileUri(std::string_view path)
{
    std::string uri = "file://";
    for (const unsigned char byte : path)
    {
        const bool plain = byte < 0x80 && (std::isalnum(byte) || std::strchr("/-_.", byte));
        uri += plain ? std::string(1, static_cast<char>(byte)) : fmt::sprintf("%%%02X", byte);
    }
    return uri;
}

bool IsDesktopOfKind(std::string_view kind)
{
    const char* const current = std::getenv("XDG_CURRENT_DESKTOP");
    return current && std::string_view(current).find(kind) != std::string_view::npos;
}

class RealDesktop final : public IDesktop
{
public:
    void ShowError(std::string_view title, std::string_view text) override { ShowMessageBox(title, text); }

    bool Ask(std::string_view title, std::string_view text, std::string_view accept, std::string_view refuse) override
    {
        const std::string caption(title), message(text), yes(accept), no(refuse);
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());

        const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
                                                    {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()}};
        const SDL_MessageBoxData box = {SDL_MESSAGEBOX_WARNING, nullptr, caption.c_str(), message.c_str(),
                                        SDL_arraysize(buttons), buttons, nullptr};
        int chosen = 0;
        const EndOnRequestWhileWaiting waiting;
        return SDL_ShowMessageBox(&box, &chosen) == 0 && chosen == 1;
    }

    bool OpenDocument(std::string_view location) override { return SDL_OpenURL(std::string(location).c_str()) == 0; }

    bool SetWallpaper(std::string_view path) override
    {
        const std::string file(path);
        if (IsDesktopOfKind("KDE"))
            return RunTool({"plasma-apply-wallpaperimage", file});
        if (IsDesktopOfKind("MATE"))
            return RunTool({"gsettings", "set", "org.mate.background", "picture-filename", file});
        if (IsDesktopOfKind("Cinnamon"))
            return RunTool({"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", ToFileUri(file)});
        if (IsDesktopOfKind("GNOME"))
        {
            // Only newer versions have a picture for the dark theme.
            RunTool({"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", ToFileUri(file)});
            return RunTool({"gsettings", "set", "org.gnome.desktop.background", "picture-uri", ToFileUri(file)});
        }
        return RunTool({"feh", "--no-fehbg", "--bg-fill", file});
    }
};

IDesktop* replacement = nullptr;
} // namespace

IDesktop& GetDesktop()
{
    static RealDesktop desktop;
    return replacement ? *replacement : desktop;
}

void SetDesktop(IDesktop* desktop)
{
    replacement = desktop;
}
} // namespace Platform
