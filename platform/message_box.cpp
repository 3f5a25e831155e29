#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace Platform
{
void ShowMessageBox(std::string_view title, std::string_view text, MessageKind kind)
{
    const std::string caption(title);
    const std::string message(text);
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());

    const Uint32 flags = kind == MessageKind::Error     ? SDL_MESSAGEBOX_ERROR
                         : kind == MessageKind::Warning ? SDL_MESSAGEBOX_WARNING
                                                        : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, caption.c_str(), message.c_str(), nullptr);
}
} // namespace Platform
