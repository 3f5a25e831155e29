#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace Platform
{
namespace
{

namespace fs = std::filesystem;

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

/// By convention a relative path in such a variable counts as not set.
std::string FolderFromEnvironment(const char* variable)
{
    const char* const value = std::getenv(variable);
    return value && value[0] == '/' ? WithoutTrailingSlashes(value) : std::string();
}

std::string GetHomeFolder()
{
    if (std::string home = FolderFromEnvironment("HOME"); !home.empty())
        return home;
    const passwd* const account = getpwuid(getuid());
    return account ? account->pw_dir : "";
}

} // namespace

std::string GetExecutablePath()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

std::string GetCurrentFolder()
{
    std::error_code error;
    return fs::current_path(error);
}

bool SetCurrentFolder(std::string_view path)
{
    std::error_code error;
    fs::current_path(path, error);
    return !error;
}

std::string GetUserDataFolder()
{
    if (std::string folder = FolderFromEnvironment("XDG_DATA_HOME"); !folder.empty())
        return folder;
    const std::string home = GetHomeFolder();
    return home.empty() ? home : home + "/.local/share";
}

std::string GetTemporaryFolder()
{
    std::error_code error;
    return WithoutTrailingSlashes(fs::temp_directory_path(error));
}

bool CreateFolders(std::string_view path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

} // namespace Platform
