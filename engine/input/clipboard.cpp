#include "engine/input/clipboard.h"

#include "platform/clipboard.h"

namespace Engine
{
CWString GetClipboardText()
{
    return ToWide(Platform::GetClipboardText());
}

bool CopyTextToClipboard(std::u16string_view text)
{
    return Platform::SetClipboardText(FromWide(text));
}
} // namespace Engine
