#include "engine/graphics/graphics.h"

#include "engine/graphics/cursor_control.h"
#include "engine/graphics/dirty_regions.h"
#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/graphics_window.h"
#include "engine/graphics/line_batch.h"
#include "engine/graphics/message_pump.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/resource_file_manager.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/graphics/texture_manager.h"
#include "engine/graphics/video_mode_list.h"

namespace Engine::Graphics
{
CGraphics::CGraphics(CGraphicsWindow& window)
    : m_window(window), m_videoModes(std::make_unique<CVideoModeList>()),
      m_messagePump(std::make_unique<CMessagePump>(*this)), m_cursor(std::make_unique<CCursorControl>()),
      m_textureFormats(std::make_unique<CTextureFormatList>()),
      m_deviceObjects(std::make_unique<CDeviceObjectManager>()), m_textureManager(MakeRef<CTextureManager>(*this)),
      m_sprFileManager(MakeRef<SprFileManager>(*this)), m_renderQueue(std::make_unique<RenderQueue>(*this)),
      m_lineBatch(std::make_unique<CLineBatch>(*this))
{
}

// The members go in reverse order of their declaration, each before those it uses. Only the files of the upper
// libraries need help: they give each other back to their managers as they die.
CGraphics::~CGraphics()
{
    for (size_t index = 0; index < m_fileManagers.size(); ++index)
        m_fileManagers[index].manager->Clear();
}

IGraphicsListener& CGraphics::GetListener() const
{
    return m_window.GetOwner();
}

CMouse& CGraphics::GetMouse() const
{
    return m_window.GetMouse();
}

CInput& CGraphics::GetKeyboard() const
{
    return m_window.GetKeyboard();
}

bool CGraphics::ProcessMessages(bool wait, int value)
{
    return m_messagePump->Run(wait, value);
}

CPoint CGraphics::ScreenToGame(CPoint clientPoint) const
{
    return m_mode.ScreenToGame(clientPoint, GetListener().GetOrientation());
}

CPoint CGraphics::GameToScreen(CPoint gamePoint) const
{
    return m_mode.GameToScreen(gamePoint, GetListener().GetOrientation());
}

CPoint CGraphics::GetSystemCursorPosition() const
{
    const Platform::Window* window = m_window.GetHandle();
    const Platform::ClientPoint position = window ? window->GetCursorPosition() : Platform::ClientPoint();
    return ScreenToGame({position.x, position.y});
}

void CGraphics::SetCursorMode(CursorId id)
{
    m_cursor->Request(id);
    UpdateCursorVisibility();
}

CursorId CGraphics::GetCursorMode() const
{
    return m_cursor->GetRequested();
}

void CGraphics::UpdateCursorVisibility()
{
    if (!m_window.GetHandle())
        return;
    const IGraphicsListener& listener = GetListener();
    const bool inside = m_mode.fullscreen || (listener.IsActive() && m_messagePump->IsMouseInClientArea());
    m_cursor->Update(inside, listener.WantsSystemCursor());
}

bool CGraphics::AddCustomCursor(const CBitmap& bitmap, CursorId id, CPoint hotSpot)
{
    return m_cursor->AddCustomCursor(bitmap, id, hotSpot);
}

CRectF CGraphics::GetVisibleRect() const
{
    const CVector2 size = GetSize().ToVector2();
    if (m_transform2D.isIdentity)
        return {0.0f, 0.0f, size.x, size.y};
    const auto& [a, b, tx, c, d, ty] = m_transform2D.inverse.m;
    return {tx, ty, size.x * a + tx, size.y * d + ty};
}

void CGraphics::SetState(RenderSwitch id, bool on)
{
    if (!IsDirtyRegionMode())
    {
        m_states.requested[id] = on;
        return;
    }
    if (id == RenderSwitch::Blend)
        m_recorderBlend.enabled = on;
    gSwitch(id, on);
}

void CGraphics::SetBlendFunc(BlendFunc blend)
{
    (IsDirtyRegionMode() ? m_recorderBlend.func : m_states.requested.blend) = blend;
}

void CGraphics::SetTextureFilter(FilterState filter)
{
    if (IsDirtyRegionMode())
        gSetTextureFilter(0, filter);
    else
        m_states.requested.filter = filter;
}

void CGraphics::ApplyRenderStates()
{
    if (!IsDirtyRegionMode())
        m_states.Apply(*this);
}

const CRefPointer<TextureFormat>& CGraphics::ChooseTextureFormat(const PixelFormat& wanted, int alphaBits) const
{
    return m_textureFormats->Get(m_textureFormats->Choose(wanted, m_mode.GetDisplayBits(), alphaBits));
}

CRefPointer<CRenderTarget> CGraphics::CreateScreenTarget()
{
    constexpr int kSize = 1024;
    return CreateRenderTarget(kSize, kSize, ChooseTextureFormat(kDefaultPixelFormat, kDefaultPixelFormat.alphaBits));
}

void CGraphics::RestoreDeviceObjects()
{
    IGraphicsListener& listener = GetListener();
    listener.OnBeginRestore();
    m_deviceObjects->RestoreAll(RestorePass::First);
    if (listener.PostponeRestore())
        return;
    listener.ReloadResources();
    m_deviceObjects->RestoreAll(RestorePass::AfterReload);
}

CResourceFileManager& CGraphics::FindOrCreateFileManager(std::type_index type, FileManagerFactory create)
{
    const auto found = std::ranges::find(m_fileManagers, type, &FileManagerEntry::type);
    if (found != m_fileManagers.end())
        return *found->manager;
    const CRefPointer<CResourceFileManager> manager = create(*this);
    m_fileManagers.push_back({type, manager});
    return *manager;
}
} // namespace Engine::Graphics
