#pragma once

#include "engine/core/string.h"

#include <span>

namespace Engine
{
class CApplication;

/// Whether the running program's file is named like a screensaver.
bool IsScreensaverModule();

enum class ScreensaverRequest
{
    Show,
    Configure,
    /// A preview, a password change, or nothing that is understood.
    Other,
};

/// The first of the letters a, c, p and s decides. No arguments at all ask for the show.
ScreensaverRequest ParseScreensaverCommandLine(std::string_view commandLine);

/// Runs the application unless another instance does, and returns the process's exit code.
/// The arguments are those after the program's name.
int RunApplication(CApplication& application, std::span<const char* const> arguments);
} // namespace Engine
