#pragma once

#include <string_view>

namespace Platform
{
enum class MessageKind
{
    Information,
    Warning,
    Error,
};

/// Writes the message to standard error, then shows it and waits for the user, if there is a desktop to show it on.
void ShowMessageBox(std::string_view title, std::string_view text, MessageKind kind = MessageKind::Error);
} // namespace Platform
