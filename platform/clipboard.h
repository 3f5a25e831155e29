#pragma once

#include <string>
#include <string_view>

namespace Platform
{
/// The clipboard's text in UTF-8; empty when it holds none or there is no desktop.
std::string GetClipboardText();

/// An empty text clears the clipboard. False when there is no desktop.
bool SetClipboardText(std::string_view utf8);
} // namespace Platform
