#include "engine/controls/base_control.h"

#include "engine/controls/controls_manager.h"
#include "engine/core/exception.h"
#include "engine/graphics/font.h"

#include <algorithm>

namespace Engine::Controls
{

CBaseControl::CBaseControl() = default;

CBaseControl::~CBaseControl() = default;

void CBaseControl::Create(CControlsManager& manager, CBaseControl* parent, int32_t x, int32_t y, int32_t width,
                          int32_t height, std::string_view text, uint32_t style, int32_t id)
{
    m_manager = &manager;
    m_style = style;
    m_destroyed = false;

    CRect frame;
    AdjustFrameRect(frame);
    m_clientOffset = -frame.TopLeft();
    m_clientRect = {0, 0, width - frame.Width(), height - frame.Height()};
    m_rect = {x, y, x + width, y + height};

    m_parent = parent;
    m_text = text;
    m_wideText.Empty();
    m_id = id;
    m_font.Reset();
    m_caretRect.Clear();

    if (parent)
        parent->AddChild(*this);
    PostCreate();
    SendControlMessage(*this, MessageType::Created);
    if (m_parent)
        SendControlMessage(*m_parent, MessageType::ChildCreated, this);
}

void CBaseControl::Destroy()
{
    const CRefPointer<CBaseControl> held(this);
    const CRefPointer<CBaseControl> parent = m_parent;
    bool focusWasInside = false;
    DestroyWindow(focusWasInside);
    if (focusWasInside)
        m_manager->SetFocus(parent.Get());
}

void CBaseControl::DestroyWindow(bool& focusWasInside)
{
    if (m_destroyed || !m_manager)
        return;
    m_destroyed = true;

    if (m_tracking)
        EndTracking();
    SendControlMessage(*this, MessageType::Destroyed);
    m_font.Reset();
    LeaveManager(focusWasInside);

    while (!m_children.empty())
    {
        const CRefPointer<CBaseControl> child = m_children.front();
        child->DestroyWindow(focusWasInside);
        // A child whose own destruction led here has not taken itself out yet.
        RemoveChild(*child);
    }

    if (m_parent)
        m_parent->RemoveChild(*this);
    m_parent.Reset();
    m_style = 0;
}

void CBaseControl::LeaveManager(bool& focusWasInside)
{
    if (m_manager->GetCaretOwner() == this)
        m_manager->SetCaretOwner(nullptr);
    if (IsHovered())
        m_manager->SetHover(nullptr);
    if (HasCapture())
        m_manager->ReleaseCapture();
    if (m_manager->GetPopup() == this)
        m_manager->SetPopup(nullptr);
    if (IsFocused())
    {
        focusWasInside = true;
        m_manager->SetFocus(nullptr);
    }
}

CBaseControl* CBaseControl::FindChildByID(int32_t id) const
{
    const auto found = std::ranges::find(m_children, id, &CBaseControl::GetID);
    return found == m_children.end() ? nullptr : found->Get();
}

CBaseControl& CBaseControl::GetChildByID(int32_t id) const
{
    CBaseControl* child = FindChildByID(id);
    if (!child)
        throw CException("Controls::CBaseControl::GetChildByID(...) : FAILED : Can't find child by id '%d'", id);
    return *child;
}

void CBaseControl::AddChild(CBaseControl& child)
{
    m_children.emplace_back(&child);
}

void CBaseControl::RemoveChild(const CBaseControl& child)
{
    const auto found = std::find(m_children.begin(), m_children.end(), &child);
    if (found != m_children.end())
        m_children.erase(found);
}

void CBaseControl::BringToFront()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found == siblings.end())
        throw CException("Can't find child with ID = %d", m_id);
    std::rotate(found, found + 1, siblings.end());
}

bool CBaseControl::IsDescendantOf(const CBaseControl* ancestor) const
{
    return !ancestor || ancestor == this || (m_parent && m_parent->IsDescendantOf(ancestor));
}

bool CBaseControl::HasVisibleChild() const
{
    return std::ranges::any_of(m_children, [](const auto& child) { return child->IsVisible(); });
}

bool CBaseControl::IsVisible(bool recursive) const
{
    return HasStyle(Style::Visible) && (!recursive || !m_parent || m_parent->IsVisible(true));
}

bool CBaseControl::IsDisabled() const
{
    if (HasStyle(Style::InputDisabled))
        return true;
    if (!m_parent)
        return false;
    return m_parent->HasStyle(Style::Child) ? m_parent->IsDisabled() : m_parent->HasStyle(Style::InputDisabled);
}

bool CBaseControl::IsFocused() const
{
    return m_manager && m_manager->GetFocus() == this;
}

bool CBaseControl::IsHovered() const
{
    return m_manager && m_manager->GetHover() == this;
}

bool CBaseControl::HasCapture() const
{
    return m_manager && m_manager->GetCapture() == this;
}

bool CBaseControl::SetFocus()
{
    return m_manager && m_manager->SetFocus(this);
}

void CBaseControl::ReleaseCapture()
{
    if (m_manager)
        m_manager->ReleaseCapture();
}

const CString& CBaseControl::GetText() const
{
    if (m_text.IsEmpty())
        m_text = FromWide(m_wideText);
    return m_text;
}

const CWString& CBaseControl::GetWideText() const
{
    if (m_wideText.IsEmpty())
        m_wideText = ToWide(m_text);
    return m_wideText;
}

void CBaseControl::SetControlText(std::string_view text)
{
    m_text = text;
    m_wideText.Empty();
    OnClear();
}

void CBaseControl::SetWideText(std::u16string_view text)
{
    m_wideText = text;
    m_text.Empty();
}

Graphics::CFont* CBaseControl::GetFont() const
{
    if (m_font)
        return m_font.Get();
    return m_parent ? m_parent->GetFont() : nullptr;
}

void CBaseControl::SetFont(Graphics::CFont* font, bool recursive)
{
    if (recursive)
    {
        for (const auto& child : m_children)
            child->SetFont(font, true);
    }
    m_font = font;
}

void CBaseControl::UpdateTree(double time, double step)
{
    const CRefPointer<CBaseControl> running(this);
    OnUpdate(time, step);

    // Children come and go while they update.
    for (size_t index = 0; index < m_children.size();)
    {
        const CRefPointer<CBaseControl> child = m_children[index];
        child->UpdateTree(time, step);
        const bool gaveUpItsPlace = child->IsDestroyed() && index < m_children.size() && m_children[index] != child;
        if (!gaveUpItsPlace)
            ++index;
    }
}

void CBaseControl::PostCreate() {}

void CBaseControl::OnUpdate(double, double) {}

} // namespace Engine::Controls
