#pragma once

#include "platform/message_box.h"

#include <string_view>

namespace Platform
{
/// What the program asks of the user's desktop beyond its own window.
class IDesktop
{
public:
    virtual ~IDesktop() = default;

    /// See ShowMessageBox.
    virtual void ShowError(std::string_view title, std::string_view text) = 0;
    /// A warning with two buttons; true when the first was chosen. The text also goes to standard error.
    virtual bool Ask(std::string_view title, std::string_view text, std::string_view accept,
                     std::string_view refuse) = 0;
    /// Hands a file or a web address to the program that the user has for it.
    virtual bool OpenDocument(std::string_view location) = 0;
    /// `path` is absolute. False when no tool for the purpose is installed or all of them fail.
    virtual bool SetWallpaper(std::string_view path) = 0;
};

/// The real desktop, unless it has been replaced.
IDesktop& GetDesktop();

/// Replaces the desktop; null brings the real one back. The caller keeps ownership.
void SetDesktop(IDesktop* desktop);
} // namespace Platform
