#include "engine/controls/edit.h"

#include "engine/controls/control_text.h"
#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "engine/input/clipboard.h"

#include <algorithm>

namespace Engine::Controls
{

int32_t CEdit::GetLength() const
{
    return GetWideText().Length();
}

bool CEdit::HasRoom(int32_t pendingCharacters) const
{
    return m_lengthLimit < 0 || GetLength() + pendingCharacters < m_lengthLimit;
}

int32_t CEdit::XFromIndex(int32_t index) const
{
    return MeasureLine(GetFont(), GetWideText().Mid(0, index)).x;
}

int32_t CEdit::IndexFromX(int32_t x) const
{
    const CWString& text = GetWideText();
    int32_t left = 0;
    for (int32_t index = 0; index < text.Length(); ++index)
    {
        const int32_t advance = GetFont()->GetCharAdvance(text[index]);
        if (x < left + advance / 2)
            return index;
        left += advance;
    }
    return text.Length();
}

void CEdit::UpdateCaret(int32_t position)
{
    const Graphics::CFont* font = GetFont();
    if (!font)
        return;
    const int32_t x = XFromIndex(position);
    const int32_t y = (GetClientRect().Height() - font->GetLineHeight()) / 2;
    SetCaretRect({x, y, x + 1, y + font->GetLineHeight()});
}

void CEdit::Select(int32_t start, int32_t end)
{
    m_selectionStart = std::min(start, end);
    m_selectionEnd = std::max(start, end);
}

void CEdit::MoveCaret(int32_t position)
{
    m_caret = position;
    UpdateCaret(m_caret);
}

void CEdit::PlaceCaret(int32_t position)
{
    Select(position, position);
    MoveCaret(position);
}

void CEdit::Replace(int32_t start, int32_t end, std::u16string_view text)
{
    const CWString& old = GetWideText();
    SetWideText(old.Mid(0, start) + text + old.Mid(end));
    PlaceCaret(start + static_cast<int32_t>(text.size()));
}

CWString CEdit::GetSelectedText() const
{
    return GetWideText().Mid(m_selectionStart, m_selectionEnd - m_selectionStart);
}

void CEdit::SelectAll()
{
    Select(0, GetLength());
    MoveCaret(GetLength());
}

bool CEdit::DeleteSelection()
{
    if (!HasSelection())
        return false;
    Replace(m_selectionStart, m_selectionEnd, {});
    return true;
}

void CEdit::ClearText()
{
    Replace(0, GetLength(), {});
}

bool CEdit::OnClear()
{
    PlaceCaret(GetLength());
    return true;
}

bool CEdit::OnCopy()
{
    CopyTextToClipboard(GetSelectedText());
    return true;
}

bool CEdit::OnCut()
{
    OnCopy();
    if (AcceptsInput())
        DeleteSelection();
    return true;
}

bool CEdit::OnPaste()
{
    if (!AcceptsInput())
        return true;

    CWString pasted;
    for (const char16_t character : GetClipboardText())
    {
        if (!HasRoom(pasted.Length()))
            break;
        if (const char16_t accepted = FilterChar(character))
            pasted += accepted;
    }
    DeleteSelection();
    Replace(m_caret, m_caret, pasted);
    return true;
}

bool CEdit::MessageHandler(ControlMessage& message)
{
    // Also when disabled, which can happen in the middle of a drag.
    if (message.type == MessageType::LButtonUp && HasCapture())
        ReleaseCapture();
    return (AcceptsInput() && HandleMessage(message)) || CBaseControl::MessageHandler(message);
}

bool CEdit::HandleMessage(const ControlMessage& message)
{
    switch (message.type)
    {
    case MessageType::Created:
        PlaceCaret(GetLength());
        return true;
    case MessageType::SetFocus:
        UpdateCaret(m_caret);
        return false;
    case MessageType::SetCursor:
        GetManager().SetCursor(Graphics::CursorId::TextBeam);
        return true;
    case MessageType::KeyDown:
        return !HasCapture() && HandleKey(message.key, message.modifiers);
    case MessageType::Char:
        return !HasCapture() && Type(message.character);
    case MessageType::LButtonDown:
        if (GetFont())
            StartMouseSelection(message.x);
        return true;
    case MessageType::MouseMove:
        if (GetFont() && HasCapture())
            ExtendMouseSelection(message.x);
        return !GetFont();
    case MessageType::CaptureReleased:
    case MessageType::CaptureCancelled:
        m_selectionAnchor = 0;
        return false;
    default:
        return false;
    }
}

bool CEdit::HandleKey(Key key, uint32_t modifiers)
{
    GetManager().RestartCaretBlink();
    switch (key)
    {
    case Key::Backspace:
        Erase(m_caret - 1);
        return true;
    case Key::Delete:
        Erase(m_caret);
        return true;
    case Key::Home:
        PlaceCaret(0);
        return true;
    case Key::End:
        PlaceCaret(GetLength());
        return true;
    case Key::Left:
    case Key::Right:
        StepCaret(key == Key::Left ? -1 : 1, (modifiers & Modifier::Shift) != 0);
        return true;
    default:
        return false;
    }
}

void CEdit::StepCaret(int32_t direction, bool extendSelection)
{
    const int32_t target = m_caret + direction;
    if (target < 0 || target > GetLength())
        return;

    // The end of the selection that the caret is not at stays put.
    if (!extendSelection)
        Select(target, target);
    else if (HasSelection() && m_caret == m_selectionEnd)
        Select(m_selectionStart, target);
    else if (HasSelection() && m_caret == m_selectionStart)
        Select(target, m_selectionEnd);
    else
        Select(m_caret, target);
    MoveCaret(target);
}

void CEdit::Erase(int32_t position)
{
    if (!DeleteSelection() && position >= 0 && position < GetLength())
        Replace(position, position + 1, {});
}

bool CEdit::Type(char16_t character)
{
    if (character < u' ')
        return false;

    DeleteSelection();
    const char16_t accepted = FilterChar(character);
    if (accepted && HasRoom(0))
        Replace(m_caret, m_caret, {&accepted, 1});
    return true;
}

void CEdit::StartMouseSelection(int32_t x)
{
    m_selectionAnchor = IndexFromX(x);
    ExtendMouseSelection(x);
    GetManager().CaptureMouse(*this);
}

void CEdit::ExtendMouseSelection(int32_t x)
{
    MoveCaret(IndexFromX(x));
    Select(std::min(m_selectionAnchor, GetLength()), m_caret);
    GetManager().RestartCaretBlink();
}

void CEdit::Draw(CControlsDrawContext& context)
{
    DrawEditText(context, m_selectionStart, m_selectionEnd, true);
}

void CEdit::DrawEditText(CControlsDrawContext& context, int32_t selectionStart, int32_t selectionEnd, bool showText)
{
    const Graphics::DrawFlags flags = m_smooth ? Graphics::DrawFlag::Smooth : Graphics::DrawFlag::None;
    if (!GetPlaceObject())
        context.Fill(GetClientRect(), Palette::White, flags);

    Graphics::CFont* font = GetFont();
    if (!font || !showText)
        return;

    const int32_t y = (GetClientRect().Height() - font->GetLineHeight()) / 2;
    context.EnableBlend();
    if (selectionStart != selectionEnd)
    {
        const CRect selection(XFromIndex(selectionStart), y, XFromIndex(selectionEnd), y + font->GetLineHeight());
        context.Fill(selection, GetSelectionColor(), flags);
    }
    context.DrawText(font, GetWideText(), {0, y}, GetTextColor(), flags);
    context.Flush();
    context.DisableBlend();
}

} // namespace Engine::Controls
