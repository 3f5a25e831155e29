#pragma once

#include "engine/core/string.h"

#include <string_view>

namespace Engine
{
/// Empty when the clipboard holds no text.
CWString GetClipboardText();

/// An empty text clears the clipboard.
bool CopyTextToClipboard(std::u16string_view text);
} // namespace Engine
