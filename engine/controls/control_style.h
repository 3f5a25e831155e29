#pragma once

#include <cstdint>

namespace Engine::Controls
{

/// Style bits that every control understands. The low sixteen bits belong to the control's class.
namespace Style
{
inline constexpr uint32_t Child = 0x40000000; ///< Placed in, and clipped by, the parent's client area.
inline constexpr uint32_t Visible = 0x20000000;
inline constexpr uint32_t Checked = 0x10000000;
inline constexpr uint32_t TabStop = 0x8000000;
inline constexpr uint32_t Group = 0x4000000; ///< First control of a radio group.
/// The "disabled" property: this control alone looks disabled and refuses input. Not seen by IsDisabled().
inline constexpr uint32_t Disabled = 0x2000000;
inline constexpr uint32_t ChildrenOutside = 0x1000000; ///< Children are hit even outside this control.
inline constexpr uint32_t Border = 0x800000;
inline constexpr uint32_t ClientEdge = 0x400000;
inline constexpr uint32_t Caption = 0x200000;
inline constexpr uint32_t CaptionButtons = 0x100000;
inline constexpr uint32_t DialogFrame = 0x80000;
inline constexpr uint32_t ThickFrame = 0x40000; ///< Resizable by its edges.
/// Blocks input at run time, for this control and the children under it. This is what IsDisabled() tests.
inline constexpr uint32_t InputDisabled = 0x20000;
inline constexpr uint32_t HitTransparent = 0x10000; ///< Never under the mouse itself; its children still are.

} // namespace Style

namespace ButtonStyle
{
inline constexpr uint32_t AutoRepeat = 0x01;
inline constexpr uint32_t Radio = 0x02;
inline constexpr uint32_t Check = 0x04;
inline constexpr uint32_t FocusOnHover = 0x08;
inline constexpr uint32_t Default = 0x10;

inline constexpr uint32_t KindMask = Radio | Check; ///< Neither bit: a push button.
} // namespace ButtonStyle

namespace StaticStyle
{
inline constexpr uint32_t Top = 0x01;
inline constexpr uint32_t Bottom = 0x02;
inline constexpr uint32_t Left = 0x04;
inline constexpr uint32_t Right = 0x08;
inline constexpr uint32_t WordWrap = 0x10;
inline constexpr uint32_t Middle = 0x20; ///< Wrapped lines are justified.
} // namespace StaticStyle

namespace ListStyle
{
inline constexpr uint32_t HotTracking = 0x01; ///< The selection follows the mouse.
inline constexpr uint32_t Grid = 0x04;
inline constexpr uint32_t Tree = 0x10;
} // namespace ListStyle

namespace SliderStyle
{
inline constexpr uint32_t Vertical = 0x01;
} // namespace SliderStyle

/// Bits of CBaseControl::GetDlgCode(): what a dialog needs to know about a child.
namespace DialogCode
{
inline constexpr int32_t DefaultPushButton = 0x10;
inline constexpr int32_t PushButton = 0x20;
inline constexpr int32_t CheckButton = 0x40;
inline constexpr int32_t Button = 0x2000;
} // namespace DialogCode

} // namespace Engine::Controls
