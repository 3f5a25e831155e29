#pragma once

#include <string>
#include <string_view>

// Folders are named without a trailing slash. An empty answer means that the system could not tell.

namespace Platform
{

/// The full path of the running program's file.
std::string GetExecutablePath();

std::string GetCurrentFolder();
bool SetCurrentFolder(std::string_view path);

/// Where programs keep the current user's data: $XDG_DATA_HOME, by default ~/.local/share. It may not exist yet.
std::string GetUserDataFolder();

std::string GetTemporaryFolder();

/// Makes the folder and those above it. True when it exists afterwards.
bool CreateFolders(std::string_view path);

} // namespace Platform
