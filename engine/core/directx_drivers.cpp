#include "engine/core/directx_drivers.h"

#include "engine/core/log.h"
#include "platform/display.h"

namespace Engine
{
using Platform::DeviceResult;

CDirectXDrivers& CDirectXDrivers::Instance()
{
    static CDirectXDrivers instance;
    return instance;
}

bool CDirectXDrivers::Library::AddUser()
{
    if (users == 0 && !Platform::OpenDeviceSystem(system))
    {
        CLog::Instance().WriteLine("LoadLibrary(\"%s\") : FAILED", name);
        return false;
    }
    ++users;
    return true;
}

bool CDirectXDrivers::Library::RemoveUser()
{
    if (users == 0 || --users > 0)
        return false;
    Platform::CloseDeviceSystem(system);
    return true;
}

bool CDirectXDrivers::WSAInit()
{
    // This system's sockets are ready without a start-up call.
    CLog::Instance().WriteLine("WSAStartup(...) : OK");
    return true;
}

bool CDirectXDrivers::DInit()
{
    if (!m_input.AddUser())
        return false;
    if (m_input.users == 1)
        CLog::Instance().WriteLine("DirectInputCreate(...) : %s", DXErrorName(DeviceResult::Ok));
    return true;
}

void CDirectXDrivers::DIDone()
{
    m_input.RemoveUser();
}

bool CDirectXDrivers::DDInit()
{
    return m_draw.AddUser();
}

void CDirectXDrivers::DDDone()
{
    if (m_draw.RemoveUser())
        CLog::Instance().WriteLine("Engine::CDirectXDrivers::DDDone() : FreeLibrary(...)");
}

bool CDirectXDrivers::D3D8Init()
{
    return m_direct3D.AddUser();
}

void CDirectXDrivers::D3D8Done()
{
    m_direct3D.RemoveUser();
}

bool CDirectXDrivers::DSInit()
{
    // Opening the device is the whole start here: a device that will not open has said so as a failed load, and no
    // sound object was ever made to report on.
    if (!m_sound.AddUser())
        return false;
    if (m_sound.users == 1)
        CLog::Instance().WriteLine("DirectSoundCreate(...) : %s", DXErrorName(DeviceResult::Ok));
    return true;
}

void CDirectXDrivers::DSDone()
{
    if (m_sound.RemoveUser())
        CLog::Instance().WriteLine("m_pDS->Release() : %d", m_sound.users);
}

bool GetVideoMemory(int32_t& total, int32_t& free)
{
    total = -1;
    free = -1;
    CDirectXDrivers& drivers = CDirectXDrivers::Instance();
    if (!drivers.DDInit())
        return false;

    const std::optional<Platform::VideoMemory> memory = Platform::GetDisplay().GetVideoMemory();
    if (memory)
    {
        total = memory->total;
        free = memory->free;
        CLog::Instance().WriteLine("Total Video Memory (local) : %d", total);
        CLog::Instance().WriteLine("Free Video Memory (local) : %d", free);
    }
    drivers.DDDone();
    return memory.has_value();
}
} // namespace Engine
