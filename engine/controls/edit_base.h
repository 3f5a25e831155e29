#pragma once

#include "engine/controls/base_control.h"

namespace Engine::Controls
{

/// What can be varied about a text field: its drawing, its colours and the characters that it takes.
class CEditBase : public CBaseControl
{
protected:
    /// Draws the field with the characters [selectionStart, selectionEnd) selected.
    virtual void DrawEditText(CControlsDrawContext& context, int32_t selectionStart, int32_t selectionEnd,
                              bool showText) = 0;
    /// The character to insert for a typed or pasted one, or 0 to drop it.
    virtual char16_t FilterChar(char16_t character) const;
    virtual uint32_t GetTextColor() const;
    virtual uint32_t GetSelectionColor() const;
};

} // namespace Engine::Controls
