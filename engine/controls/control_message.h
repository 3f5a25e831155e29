#pragma once

#include "engine/input/key.h"

#include <cstdint>

namespace Engine::Controls
{

class CBaseControl;
class CControlTimer;

/// "Nc" messages concern the frame of a control, the others its client area.
enum class MessageType : uint32_t
{
    None = 0,
    Tracking = 1, ///< Any message to a control that is being moved or resized; see ControlMessage::savedType.
    Command = 7,
    Notify = 8,
    Timer = 9,
    Created = 10,
    Destroyed = 11,
    ChildCreated = 12,
    MouseMove = 14,
    NcMouseMove = 15,
    MouseEnter = 16,
    MouseLeave = 17,
    LButtonDown = 18,
    LButtonUp = 19,
    RButtonDown = 20,
    RButtonUp = 21,
    MButtonDown = 22,
    MButtonUp = 23,
    NcLButtonDown = 24,
    NcLButtonUp = 25,
    NcRButtonDown = 26,
    NcRButtonUp = 27,
    NcMButtonDown = 28,
    NcMButtonUp = 29,
    KeyDown = 31,
    KeyUp = 32,
    Char = 33,
    CaptureReleased = 34,
    CaptureGained = 35,
    CaptureCancelled = 36,
    KillFocus = 37,
    SetFocus = 38,
    MenuDismissed = 39, ///< A menu was closed without a choice.
    SetCursor = 40,
};

/// The part of a control that a point lies on.
enum class HitCode : int32_t
{
    None = 0,
    Client = 1,
    Caption = 2,
    CloseButton = 3,
    MaximizeButton = 4,
    MinimizeButton = 5,
    SliderThumb = 11,
    SliderTrack = 12,
    Left = 13,
    Right = 14,
    Top = 15,
    TopLeft = 16,
    TopRight = 17,
    Bottom = 18,
    BottomLeft = 19,
    BottomRight = 20,
};

/// Keys held down with a key or mouse message.
namespace Modifier
{
inline constexpr uint32_t Shift = 1;
inline constexpr uint32_t Alt = 2;
inline constexpr uint32_t Ctrl = 4;
} // namespace Modifier

/// Codes of the engine's own notifications.
namespace NotifyCode
{
inline constexpr int32_t Changed = 0;   ///< A slider moved, a row or a combo entry was chosen.
inline constexpr int32_t FocusLost = 2; ///< From a list; `extra` is the control that gets the focus.
} // namespace NotifyCode

/// What a mouse operation learns. The position is relative to the client area, for "Nc" operations to the frame.
struct MouseArgs
{
    int32_t x = 0;
    int32_t y = 0;
    uint32_t modifiers = 0;
    HitCode hitCode = HitCode::None;
};

/// Something that happens to a control. Only the fields that belong to the type are meaningful.
struct ControlMessage
{
    MessageType type = MessageType::None;
    MessageType savedType = MessageType::None; ///< The real type of a Tracking message.
    int32_t x = 0;
    int32_t y = 0;
    char16_t character = 0;
    Key key = {};
    uint32_t modifiers = 0;
    HitCode hitCode = HitCode::None;
    int32_t notifyCode = 0;
    int32_t notifySenderID = 0;
    int32_t commandSenderID = 0;
    int32_t commandCode = 0;
    CControlTimer* timer = nullptr;
    /// The sender, the new child, or the control that gets the hover, the capture or the focus.
    CBaseControl* related = nullptr;
    CBaseControl* extra = nullptr; ///< A second control that a notification speaks of.

    /// Delivers the message now. Returns whether it was handled.
    bool Send(CBaseControl& target);

    MouseArgs GetMouseArgs() const { return {x, y, modifiers, hitCode}; }
};

/// Sends a message that carries nothing but its type and, possibly, a related control.
bool SendControlMessage(CBaseControl& target, MessageType type, CBaseControl* related = nullptr);
bool SendCommandMessage(CBaseControl& target, CBaseControl& sender, int32_t code);
bool SendNotifyMessage(CBaseControl& target, CBaseControl& sender, int32_t code, CBaseControl* extra = nullptr);

} // namespace Engine::Controls
