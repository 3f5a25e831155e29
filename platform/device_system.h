#pragma once

#include <cstdint>
#include <string>

namespace Platform
{
/// The outcome of a device call. Failures have the top bit set; the engine has a name for each in its log.
enum class DeviceResult : std::uint32_t
{
    Ok = 0,
    Unsupported = 0x80004001,
    Failed = 0x80004005,
    NotAcquired = 0x8007000C,
    OutOfMemory = 0x8007000E,
    NotInitialized = 0x80070015,
    InputLost = 0x8007001E,
    InvalidParameter = 0x80070057,
    DeviceLost = 0x88760868,
    DeviceNotReset = 0x88760869,
    NotAvailable = 0x8876086A,
    BadSoundFormat = 0x88780064,
    NoSoundDriver = 0x88780078,
    SoundBufferLost = 0x88780096,
};

constexpr bool Succeeded(DeviceResult result)
{
    return static_cast<std::int32_t>(result) >= 0;
}

/// A family of devices that has to be opened before use.
enum class DeviceSystem
{
    /// Windows, display modes, the keyboard and the mouse.
    Desktop,
    /// Hardware drawing.
    Graphics,
    Sound,
};

/// Opens a family for one more user; false when the machine lacks it. Each success needs its own CloseDeviceSystem,
/// except that the connection to the desktop, once made, lasts as long as the process.
bool OpenDeviceSystem(DeviceSystem system);
/// Why the desktop could not be opened, in a sentence that names the display; empty while it is open.
std::string DescribeDesktopFault();
void CloseDeviceSystem(DeviceSystem system);
} // namespace Platform
