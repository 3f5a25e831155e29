#pragma once

#include "engine/core/string.h"
#include "platform/device_system.h"

#include <cstdint>

namespace Engine
{
/// Opens the platform's device families on their first use and closes them after the last. A failure is logged, and
/// the next call tries again. Each successful Init needs its Done. Main thread only.
class CDirectXDrivers
{
public:
    static CDirectXDrivers& Instance();

    /// The network.
    bool WSAInit();
    /// The polled keyboard and mouse.
    bool DInit();
    void DIDone();
    /// Display surfaces.
    bool DDInit();
    void DDDone();
    /// The device under the Direct3D 8 driver.
    bool D3D8Init();
    void D3D8Done();
    /// The sound device.
    bool DSInit();
    void DSDone();

private:
    struct Library
    {
        const char* name;
        Platform::DeviceSystem system;
        int users = 0;

        bool AddUser();
        /// True when that was the last.
        bool RemoveUser();
    };

    Library m_input{"dinput.dll", Platform::DeviceSystem::Desktop};
    Library m_draw{"ddraw.dll", Platform::DeviceSystem::Desktop};
    Library m_direct3D{"d3d8.dll", Platform::DeviceSystem::Graphics};
    Library m_sound{"dsound.dll", Platform::DeviceSystem::Sound};
};

/// Logs the local video memory in bytes and returns true when it is known; otherwise both amounts are -1.
bool GetVideoMemory(int32_t& total, int32_t& free);

/// The symbolic name of a device result, or its value in hexadecimal.
CString DXErrorName(Platform::DeviceResult result);
} // namespace Engine
