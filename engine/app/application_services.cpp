// Bringing the graphics object and the services up, and taking them down.

#include "engine/app/application.h"
#include "engine/app/system_services.h"
#include "engine/controls/controls_builder.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/directx_drivers.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/line_batch.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/input/polled_devices.h"
#include "engine/sound/drivers/silent_driver.h"
#include "particles/glim_file_manager.h"
#include "platform/device_system.h"
#include "platform/display.h"
#include "sdk/place/map_file.h"
#include "sdk/place/place_resource_holder.h"

namespace Engine
{
using namespace Graphics;

namespace
{
/// Null when the device refuses.
template <class Device>
std::unique_ptr<Device> Created(std::unique_ptr<Device> device, const InputDeviceParams& params)
{
    return device->Create(params) ? std::move(device) : nullptr;
}
} // namespace

GraphicsDriverEntry* CApplication::FindDriver(DriverId id)
{
    const auto found = std::ranges::find(m_drivers, id, &GraphicsDriverEntry::id);
    return found != m_drivers.end() ? &*found : nullptr;
}

uint32_t CApplication::InitGraphics(const GraphicsModeParams& mode, uint32_t parts, uint32_t minimumFreeVideoMemory,
                                    const GraphicsDriverEntry* chosen)
{
    // Every driver would then refuse its video mode, which tells the user nothing of the missing display.
    if (!Platform::GetDisplay().GetDesktopMode())
    {
        if (const std::string fault = Platform::DescribeDesktopFault(); !fault.empty())
            throw CException("%s", fault);
    }

    VideoMemoryRecord videoMemory;
    const DriverRequirements requirements{.minimumFreeVideoMemory = minimumFreeVideoMemory,
                                          .videoMemory = &videoMemory};
    if (!(chosen ? InitGraphicsDriver(*chosen, mode, requirements) : ChooseGraphicsDriver(mode, requirements)))
    {
        CheckDirectX();
        throw CException("Unable to init Graphics driver");
    }

    if (parts & GraphicsPart::Particles)
        m_particleManager = std::make_unique<Particles::CGlimFileManager>(*m_graphics);
    if (parts & GraphicsPart::RenderQueue)
    {
        m_graphics->GetRenderQueue().InitVertices();
        m_graphics->GetRenderQueue().InitItems();
    }
    if (parts & GraphicsPart::LineBatch)
        m_graphics->GetLineBatch().Init();
    return parts & GraphicsPart::All;
}

bool CApplication::ChooseGraphicsDriver(const GraphicsModeParams& mode, DriverRequirements requirements)
{
    bool hardwareTooSmall = false;
    for (const GraphicsDriverEntry& driver : m_drivers)
    {
        if (!driver.enabled || (driver.hardware && hardwareTooSmall))
            continue;
        requirements.check = driver.hardware;
        if (InitGraphicsDriver(driver, mode, requirements))
            return true;
        hardwareTooSmall |= requirements.videoMemory->HasLessFreeThan(requirements.minimumFreeVideoMemory);
    }
    return false;
}

bool CApplication::InitGraphicsDriver(const GraphicsDriverEntry& driver, const GraphicsModeParams& mode,
                                      const DriverRequirements& requirements)
{
    CLog::Instance().WriteLine("CApplication::InitGraphicsDriver(...) : Initializing Graphic Driver '%s'...",
                               driver.displayName);
    m_graphics = driver.create(m_window);
    if (!m_graphics->LoadDriverLibrary())
    {
        m_graphics.reset();
        return false;
    }

    m_graphics->SetRequirements(requirements);
    if (m_graphics->Create(m_windowCaption.IsEmpty() ? m_title : m_windowCaption, mode))
        return true;
    DestroyGraphics();
    return false;
}

void CApplication::DestroyGraphics()
{
    if (!m_graphics)
        return;
    m_graphics->Destroy();
    m_graphics->FreeDriverLibrary();
    m_graphics.reset();
}

uint32_t CApplication::OnCreate(uint32_t mask)
{
    struct Starter
    {
        uint32_t service;
        std::string_view section;
        uint32_t (CApplication::*start)(uint32_t mask);
    };
    static constexpr Starter kStarters[] = {
        {Service::Keyboard, "Initializing Keyboard", &CApplication::StartKeyboard},
        {Service::Mouse, "Initializing Mouse", &CApplication::StartMouse},
        {Service::TouchScreen, "Initializing Touch Screen", &CApplication::StartTouchScreen},
        {Service::Accelerometer, "Initializing Accelerometer", &CApplication::StartAccelerometer},
        {Service::Sound, "Initializing Sound", &CApplication::StartSound},
        {Service::Internet, "Initializing Internet", &CApplication::StartInternet},
        {Service::Controls, "Initializing Controls", &CApplication::StartControls},
        {Service::ControlsBuilder, "Initializing Controls Builder", &CApplication::StartControlsBuilder},
    };

    uint32_t done = mask & Service::Reserved;
    {
        const ScopedLogSection all("Initializing Standard Application");
        for (const Starter& starter : kStarters)
        {
            if (!(mask & starter.service))
                continue;
            const ScopedLogSection one(starter.section);
            done |= (this->*starter.start)(mask);
        }
    }
    if (!OnServicesReady())
        throw CException("Engine::CApplication::OnCreate() : FAILED");
    return m_servicesDone = done;
}

uint32_t CApplication::StartKeyboard(uint32_t mask)
{
    const InputDeviceParams params{m_window.GetHandle(), (mask & Service::ExclusiveKeyboard) != 0};
    std::unique_ptr<CKeyboardDevice> device;
    if (!(mask & Service::EventKeyboard))
        device = Created(std::make_unique<CDIKeyboard>(), params);
    if (!device)
        device = Created(std::make_unique<CWinKeyboard>(), params);
    GetKeyboard().SetDevice(std::move(device));
    return mask & (Service::Keyboard | Service::ExclusiveKeyboard | Service::EventKeyboard);
}

uint32_t CApplication::StartMouse(uint32_t mask)
{
    const InputDeviceParams params{m_window.GetHandle(), (mask & Service::ExclusiveMouse) != 0};
    const bool pollsCursor = (mask & Service::CursorPolling) != 0;
    CWinMouse::CursorReader readCursor;
    if (pollsCursor)
        readCursor = [this] { return m_graphics->GetSystemCursorPosition(); };

    std::unique_ptr<CMouseDevice> device;
    if (!(mask & Service::EventMouse))
        device = Created(std::make_unique<CDIMouse>(), params);
    if (!device)
        device = Created(std::make_unique<CWinMouse>(readCursor), params);
    GetMouse().SetDevice(std::move(device));
    GetMouse().SetSize(m_graphics->GetWidth(), m_graphics->GetHeight());
    GetMouse().SetMessageCoordinates(!pollsCursor);
    return mask & (Service::Mouse | Service::ExclusiveMouse | Service::EventMouse | Service::CursorPolling);
}

uint32_t CApplication::StartTouchScreen(uint32_t)
{
    auto device = std::make_unique<CTouchDevice>();
    device->Init({m_window.GetHandle()});
    m_window.GetTouch().SetDevice(std::move(device));
    return Service::TouchScreen;
}

uint32_t CApplication::StartAccelerometer(uint32_t)
{
    auto device = std::make_unique<CAccelerometerDevice>();
    device->Init({m_window.GetHandle()});
    m_window.GetAccelerometer().SetDevice(std::move(device));
    return Service::Accelerometer;
}

uint32_t CApplication::StartSound(uint32_t mask)
{
    const uint32_t toFile = mask & Service::SoundToFile;
    if (!m_sound.Start({.noSound = (mask & Service::NoSound) != 0, .writeSoundToFile = toFile != 0}))
    {
        m_sound.Stop();
        return toFile;
    }
    const bool silent = dynamic_cast<Sound::CSoundDriver_NoSound*>(m_sound.GetDriver()) != nullptr;
    return toFile | Service::Sound | (silent ? Service::NoSound : 0);
}

uint32_t CApplication::StartInternet(uint32_t)
{
    return CDirectXDrivers::Instance().WSAInit() ? Service::Internet : 0;
}

uint32_t CApplication::StartControls(uint32_t)
{
    m_controlsManager = std::make_unique<Controls::CControlsManager>(*m_graphics);
    return m_controlsManager->CreateDesktop() ? Service::Controls : 0;
}

uint32_t CApplication::StartControlsBuilder(uint32_t)
{
    if (!m_controlsManager)
        return 0;
    m_controlsBuilder = std::make_unique<Controls::CControlsBuilder>(*m_controlsManager);
    return Service::ControlsBuilder;
}

void CApplication::OnDestroy()
{
    const ScopedLogSection section("Destroying Standard Application");
    if (!std::exchange(m_shutDown, true))
        SafeCall([this] { OnShutdown(); });

    m_instanceLock.Release();
    m_controlsBuilder.reset();
    m_controlsManager.reset();
    m_particleManager.reset();
    if (m_graphics)
    {
        m_graphics->GetRenderQueue().FreeVertices();
        m_graphics->GetRenderQueue().FreeItems();
        m_graphics->GetLineBatch().Free();
    }
    SafeCall([this] { m_sound.Stop(); });

    GetMouse().SetDevice(nullptr);
    GetKeyboard().SetDevice(nullptr);
    m_window.GetAccelerometer().SetDevice(nullptr);
    m_window.GetTouch().SetDevice(nullptr);
    SetSystemCursorVisible(true);
    SafeCall([this] { DestroyGraphics(); });
}

CRefPointer<SprResourceHolder> CApplication::CreateSprHolder() const
{
    return MakeRef<SprResourceHolder>(*m_graphics);
}

CRefPointer<PlaceResourceHolder> CApplication::CreatePlaceHolder() const
{
    return MakeRef<PlaceResourceHolder>(*m_graphics);
}

CRefPointer<MapResourceHolder> CApplication::CreateMapHolder() const
{
    return MakeRef<MapResourceHolder>(*m_graphics);
}
} // namespace Engine
