#pragma once

#include <cstdint>

namespace Engine
{
/// What an application asks of CApplication::OnCreate; may be combined.
namespace Service
{
inline constexpr uint32_t Mouse = 0x1;
inline constexpr uint32_t Keyboard = 0x2;
inline constexpr uint32_t Sound = 0x8;
inline constexpr uint32_t Internet = 0x10;
inline constexpr uint32_t ExclusiveKeyboard = 0x20;
inline constexpr uint32_t ExclusiveMouse = 0x40;
/// The device follows the window's events instead of being read directly.
inline constexpr uint32_t EventKeyboard = 0x100;
inline constexpr uint32_t EventMouse = 0x200;
/// Starts nothing and is always granted.
inline constexpr uint32_t Reserved = 0x400;
inline constexpr uint32_t Controls = 0x800;
inline constexpr uint32_t ControlsBuilder = 0x1000;
/// The mouse's position is that of the system cursor.
inline constexpr uint32_t CursorPolling = 0x2000;
inline constexpr uint32_t TouchScreen = 0x4000;
inline constexpr uint32_t Accelerometer = 0x8000;
inline constexpr uint32_t NoSound = 0x10000;
inline constexpr uint32_t SoundToFile = 0x20000;
} // namespace Service

/// What it asks of CApplication::InitGraphics besides a driver; may be combined.
namespace GraphicsPart
{
inline constexpr uint32_t Particles = 0x1;
inline constexpr uint32_t RenderQueue = 0x2;
inline constexpr uint32_t LineBatch = 0x4;
inline constexpr uint32_t All = Particles | RenderQueue | LineBatch;
} // namespace GraphicsPart
} // namespace Engine
