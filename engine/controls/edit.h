#pragma once

#include "engine/controls/edit_base.h"

namespace Engine::Controls
{

/// A one-line text field with a caret, a selection and the clipboard. Positions count UTF-16 units.
class CEdit : public CEditBase
{
public:
    static constexpr int32_t kNoLimit = -1;

    /// The most characters that typing and pasting may fill the field with; negative for no limit.
    void SetLengthLimit(int32_t limit) { m_lengthLimit = limit; }
    /// Whether the field is drawn with the smoothing draw flag.
    void SetSmooth(bool smooth) { m_smooth = smooth; }

    int32_t GetCaretPosition() const { return m_caret; }
    CWString GetSelectedText() const;
    /// Selects the whole text and puts the caret at its end.
    void SelectAll();
    /// False when nothing is selected.
    bool DeleteSelection();
    void ClearText();

    bool MessageHandler(ControlMessage& message) override;
    void Draw(CControlsDrawContext& context) override;

protected:
    bool OnCopy() override;
    bool OnPaste() override;
    bool OnCut() override;
    bool OnClear() override;
    void DrawEditText(CControlsDrawContext& context, int32_t selectionStart, int32_t selectionEnd,
                      bool showText) override;

    /// Puts the caret rectangle before the character at `position`.
    void UpdateCaret(int32_t position);

private:
    int32_t GetLength() const;
    bool HasRoom(int32_t pendingCharacters) const;
    int32_t XFromIndex(int32_t index) const;
    int32_t IndexFromX(int32_t x) const;
    bool HasSelection() const { return m_selectionStart != m_selectionEnd; }
    void Select(int32_t start, int32_t end);
    void MoveCaret(int32_t position);
    /// Moves the caret and drops the selection.
    void PlaceCaret(int32_t position);
    /// Leaves the caret after the new text.
    void Replace(int32_t start, int32_t end, std::u16string_view text);

    bool HandleMessage(const ControlMessage& message);
    bool HandleKey(Key key, uint32_t modifiers);
    void StepCaret(int32_t direction, bool extendSelection);
    void Erase(int32_t position);
    bool Type(char16_t character);
    void StartMouseSelection(int32_t x);
    void ExtendMouseSelection(int32_t x);

    bool m_smooth = false;
    int32_t m_lengthLimit = kNoLimit;
    int32_t m_caret = 0;
    int32_t m_selectionStart = 0;
    int32_t m_selectionEnd = 0;
    int32_t m_selectionAnchor = 0;
};

} // namespace Engine::Controls
