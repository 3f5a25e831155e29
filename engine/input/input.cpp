#include "engine/input/input.h"

#include "engine/core/archive.h"

namespace Engine
{
namespace
{
bool IsDown(const KeyStates& keys, Key key)
{
    return HasKeyState(key) && keys[static_cast<int>(key)];
}
} // namespace

void InputEvent::Serialize(CArchive& archive)
{
    archive.Serialize(kind);
    if (kind == Kind::KeyDown || kind == Kind::KeyUp)
        archive.Serialize(key);
    else if (kind == Kind::Character)
        archive.SerializeAs<uint32_t>(character);
}

void CInput::SetDevice(std::unique_ptr<CKeyboardDevice> device)
{
    if (m_device)
        m_device->Release();
    m_device = std::move(device);
}

void CInput::OnKeyDown(Key key)
{
    m_state.events.push_back({.kind = InputEvent::Kind::KeyDown, .key = key});
    if (m_device)
        m_device->KeyDown(key);
}

void CInput::OnKeyUp(Key key)
{
    m_state.events.push_back({.kind = InputEvent::Kind::KeyUp, .key = key});
    if (m_device)
        m_device->KeyUp(key);
}

void CInput::OnChar(char16_t character)
{
    m_state.events.push_back({.kind = InputEvent::Kind::Character, .character = character});
}

void CInput::Poll()
{
    m_state.previous = m_state.current;
    if (m_device)
        m_device->GetState(m_state.current);
}

bool CInput::IsKeyDown(Key key) const
{
    return IsDown(m_state.current, key);
}

bool CInput::WasKeyPressed(Key key) const
{
    return IsKeyDown(key) && !IsDown(m_state.previous, key);
}
} // namespace Engine
