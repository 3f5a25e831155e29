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
/// While it waits, a request to end the program (SIGTERM, SIGINT) ends it at once, the box with it.
void ShowMessageBox(std::string_view title, std::string_view text, MessageKind kind = MessageKind::Error);

/// For the rest of the platform layer: while one lives, a request to end the program ends it at once, as it would
/// without any handler, and so does the box that the desktop may be showing from a process of its own. Else the
/// request would wait, unseen, until the user had answered the box. Main thread only.
class EndOnRequestWhileWaiting
{
public:
    EndOnRequestWhileWaiting();
    ~EndOnRequestWhileWaiting();
    EndOnRequestWhileWaiting(const EndOnRequestWhileWaiting&) = delete;
    EndOnRequestWhileWaiting& operator=(const EndOnRequestWhileWaiting&) = delete;
};
} // namespace Platform
