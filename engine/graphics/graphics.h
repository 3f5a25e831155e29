#pragma once

#include "engine/core/color.h"
#include "engine/core/referenced.h"
#include "engine/graphics/driver_requirements.h"
#include "engine/graphics/graphics_mode.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/render_state_cache.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine
{
class CInput;
class CMouse;
struct CLocaleFont;
} // namespace Engine

namespace Engine::Graphics
{
class CCursorControl;
class CDeviceObjectManager;
class CDirtyRectGrid;
class CDirtyRegions;
class CDrawParams;
class CFont;
class CGraphicsWindow;
class CLineBatch;
class CMessagePump;
class CResourceFileManager;
class CSprFile;
class CTextureFormatList;
class CTextureHandle;
class CTextureManager;
class CVideoModeList;
class IGraphicsListener;
class RenderQueue;
class SprFileManager;
class SprResourceHolder;

/// The one graphics object of an application: a driver's device (see CRenderDevice) together with everything that all
/// drivers share. Its life is LoadDriverLibrary, Create, frames and mode changes, Destroy, FreeDriverLibrary.
/// Main thread only.
class CGraphics : public CRenderDevice
{
public:
    /// The window must outlive the graphics object.
    explicit CGraphics(CGraphicsWindow& window);
    ~CGraphics() override;

    // Life.

    void SetRequirements(const DriverRequirements& requirements) { m_requirements = requirements; }
    virtual bool LoadDriverLibrary() { return true; }
    virtual void FreeDriverLibrary() {}
    /// Opens the window and the device. After a failure, which is logged, Destroy is still due.
    virtual bool Create(std::string_view caption, const GraphicsModeParams& mode) = 0;
    virtual void Destroy() = 0;
    bool IsCreated() const { return m_created; }

    // The mode.

    /// Between frames only. False when the previous mode had to be put back; throws when that fails too.
    virtual bool ChangeVideoMode(GraphicsModeParams mode);
    const GraphicsModeParams& GetMode() const { return m_mode; }
    /// The size of the logical screen.
    int GetWidth() const { return m_mode.gameWidth; }
    int GetHeight() const { return m_mode.gameHeight; }
    CPoint GetSize() const { return {m_mode.gameWidth, m_mode.gameHeight}; }
    bool IsFullscreen() const { return m_mode.fullscreen; }
    const VideoMode& GetDesktopMode() const;
    CVideoModeList& GetVideoModes() const { return *m_videoModes; }
    /// Lets the application fit the mode, then moves it to one the display has. Throws when there is none.
    void AdjustVideoMode(GraphicsModeParams& mode);
    /// Makes the whole back buffer the device's viewport.
    void ResetViewport();

    // The window, input and the cursor.

    CGraphicsWindow& GetWindow() const { return m_window; }
    IGraphicsListener& GetListener() const;
    CMouse& GetMouse() const;
    CInput& GetKeyboard() const;
    /// Hands every waiting event to the listener, then calls its OnIdle. With `wait`, an inactive application sleeps
    /// here. True when the application must quit.
    bool ProcessMessages(bool wait, int value = 0);
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    CPoint ScreenToGame(CPoint clientPoint) const;
    CPoint GameToScreen(CPoint gamePoint) const;
    /// Where the system cursor is, in game coordinates, unclamped.
    CPoint GetSystemCursorPosition() const;

    void SetCursorMode(CursorId id);
    CursorId GetCursorMode() const;
    void UpdateCursorVisibility();
    /// Gives a cursor id a shape of its own. False for a bitmap above 32 x 32 or not of the default format.
    bool AddCustomCursor(const CBitmap& bitmap, CursorId id, CPoint hotSpot);
    /// The same from the sprite's first frame. Throws unless the sprite keeps its pixels.
    bool AddCursorFromSprite(const CDrawParams& sprite, CursorId id, CPoint hotSpot);

    // What all drawing is subject to.

    /// Multiplies the alpha of everything that is drawn through the render queue and the line batch.
    float GetDrawAlpha() const { return m_drawAlpha; }
    void SetDrawAlpha(float alpha) { m_drawAlpha = alpha; }
    /// From the world to the logical screen, in 2D drawing.
    const Geometry::CTransform2D& GetTransform2D() const { return m_transform2D; }
    void SetTransform2D(const CMatrix23& matrix) { m_transform2D.SetWithInverse(matrix); }
    /// The part of the world that an axis-aligned 2D transform shows.
    CRectF GetVisibleRect() const;
    /// Whether drawing may skip what lies outside the visible rectangle.
    bool IsCullingOffScreen() const { return m_cullOffScreen; }
    void SetCullingOffScreen(bool on) { m_cullOffScreen = on; }
    const CColor& GetClearColor() const { return m_clearColor; }
    void SetClearColor(const CColor& color) { m_clearColor = color; }
    /// False when the driver wants red and blue of vertex colours exchanged.
    bool AreColorsInEngineOrder() const { return m_colorsInEngineOrder; }

    virtual void gSetWorldMatrix(const CMatrix34& matrix) { m_worldMatrix = matrix; }
    virtual void gSetViewMatrix(const CMatrix34& matrix) { m_viewMatrix = matrix; }
    const CMatrix34& GetWorldMatrix() const { return m_worldMatrix; }
    const CMatrix34& GetViewMatrix() const { return m_viewMatrix; }

    // Render states. They reach the device with the next draw. In dirty-region mode blending is kept for the recorder
    // instead, and switches and filters go to the driver at once.

    void SetState(RenderSwitch id, bool on);
    void EnableState(RenderSwitch id) { SetState(id, true); }
    void DisableState(RenderSwitch id) { SetState(id, false); }
    void SetBlendFunc(BlendFunc blend);
    void SetTextureFilter(FilterState filter);
    void EnableBlend() { EnableState(RenderSwitch::Blend); }
    void SetAlphaBlendFunc() { SetBlendFunc(kAlphaBlend); }
    /// Requests the filter and the blending that a draw item's flags name.
    void ApplyItemFlags(uint32_t flags);
    /// Takes back the filter that ApplyItemFlags requested for these flags.
    void RestorePointFilter(uint32_t flags);
    void ApplyRenderStates();
    void ResetStateCache() { m_states.Reset(); }
    RenderStateCache& GetRenderStates() { return m_states; }
    const RecorderBlend& GetRecorderBlend() const { return m_recorderBlend; }

    // Resources.

    CTextureFormatList& GetTextureFormats() const { return *m_textureFormats; }
    /// The format that best holds `wanted` in the current mode; negative `alphaBits` mean 8.
    const CRefPointer<TextureFormat>& ChooseTextureFormat(const PixelFormat& wanted, int alphaBits) const;
    /// A target of 1024 x 1024 that suits the current mode.
    CRefPointer<CRenderTarget> CreateScreenTarget();
    CDeviceObjectManager& GetDeviceObjects() const { return *m_deviceObjects; }
    /// After a device reset or a mode change.
    void RestoreDeviceObjects();
    CTextureManager& GetTextureManager() const { return *m_textureManager; }
    SprFileManager& GetSprFileManager() const { return *m_sprFileManager; }
    /// This object's cache of the files of a library above it, such as place files or tile maps. `Manager` derives
    /// from CResourceFileManager and is made from the graphics object at its first use.
    template <class Manager>
    Manager& GetFileManager()
    {
        const FileManagerFactory create = [](CGraphics& graphics) -> CResourceFileManager* {
            return new Manager(graphics);
        };
        return static_cast<Manager&>(FindOrCreateFileManager(typeid(Manager), create));
    }
    CRefPointer<CFont> CreateFont(CSprFile& glyphs, const CLocaleFont& description);
    /// Renders the characters of an installed face into a new sprite file, which the holder keeps. Throws when the
    /// system has no usable font.
    CRefPointer<CFont> GenerateFont(std::string_view faceName, float points, std::u16string_view characters,
                                    SprResourceHolder& holder, std::string_view spriteFileName);

    // Queued drawing.

    RenderQueue& GetRenderQueue() const { return *m_renderQueue; }
    CLineBatch& GetLineBatch() const { return *m_lineBatch; }
    /// Draws quads of the 2D vertex format at once or, in dirty-region mode, records them.
    void RecordParticleQuads(CVertexBuffer& vertices, int firstQuad, int quadCount, CTextureHandle* texture);

    // Dirty-region mode, in which a frame is recorded and only what changed is drawn.

    void EnableDirtyRegions();
    bool IsDirtyRegionMode() const { return m_dirtyRegions != nullptr; }
    /// Both are null outside the mode.
    CDirtyRegions* GetDirtyRegions() const { return m_dirtyRegions.get(); }
    CDirtyRectGrid* GetDirtyGrid() const;
    void RedrawDirtyRegions();
    void ClearQuadRecorders();
    void ResetDirtyRegions();
    /// Leaves the mode.
    void ReleaseResources();

protected:
    // The stages that drivers build their life from.

    /// Makes the adjusted mode the current one and opens the hidden window for it; for OpenGL when `forOpenGl`.
    bool OpenWindow(std::string_view caption, const GraphicsModeParams& mode, bool forOpenGl);
    void ShowWindow();
    void CloseWindow();
    /// Frames, sizes and places the window for the current mode.
    void ApplyWindowStyle();
    /// Gives the display the current mode: a listed fullscreen mode, or the desktop's. False when it refuses or lacks
    /// the mode.
    bool SwitchDisplay();
    void RestoreDesktop();
    /// In fullscreen a window that loses the focus gets out of the way, and takes the display again with the focus.
    /// False when the display refuses.
    bool FollowActivation(bool active);
    void NotifyGraphicsCreate();
    void NotifyGraphicsDestroy();

    /// The device's step of a mode change, the new mode being current. Returns the failure's text, if any.
    virtual std::optional<std::string> SwitchDevice() = 0;
    /// The driver sets up its own resources and states again; device objects are restored afterwards.
    virtual void OnVideoModeChanged() = 0;
    /// Before the listener hears of an activation, and after it has heard of a deactivation.
    virtual void OnWindowActivate(bool /*active*/) {}
    /// The window's picture was lost. An inactive application draws nothing, so the last frame is shown again.
    virtual void OnWindowExposed();

    /// Every gClear starts with this: in dirty-region mode a colour clear is recorded and its flag removed.
    void ClearThroughDrawList(uint32_t& flags);
    /// Paints the back buffer around a scaled picture black.
    void DrawBorderBars();

    const DriverRequirements& GetRequirements() const { return m_requirements; }

    bool m_created = false;
    /// Set by gEndScene and cleared by gBeginScene and mode changes: a flip presents only a finished frame.
    bool m_frameReady = false;
    bool m_colorsInEngineOrder = true;
    /// Set where a flip hands back the frame before the last.
    bool m_threeRecorders = false;

private:
    friend class CMessagePump;

    using FileManagerFactory = CResourceFileManager* (*)(CGraphics&);
    struct FileManagerEntry
    {
        std::type_index type;
        CRefPointer<CResourceFileManager> manager;
    };

    CResourceFileManager& FindOrCreateFileManager(std::type_index type, FileManagerFactory create);
    bool EnterModeOrGoBack(const GraphicsModeParams& mode);

    CGraphicsWindow& m_window;
    DriverRequirements m_requirements;
    GraphicsModeParams m_mode;
    bool m_quitRequested = false;

    float m_drawAlpha = 1.0f;
    Geometry::CTransform2D m_transform2D;
    bool m_cullOffScreen = true;
    CColor m_clearColor{0.0f, 0.0f, 0.0f, 0.0f};
    CMatrix34 m_worldMatrix;
    CMatrix34 m_viewMatrix;
    RenderStateCache m_states;
    RecorderBlend m_recorderBlend;

    // Each of these may use the ones above it while it is destroyed.
    std::unique_ptr<CVideoModeList> m_videoModes;
    std::unique_ptr<CMessagePump> m_messagePump;
    std::unique_ptr<CCursorControl> m_cursor;
    std::unique_ptr<CTextureFormatList> m_textureFormats;
    std::unique_ptr<CDeviceObjectManager> m_deviceObjects;
    CRefPointer<CTextureManager> m_textureManager;
    CRefPointer<SprFileManager> m_sprFileManager;
    std::vector<FileManagerEntry> m_fileManagers;
    std::unique_ptr<RenderQueue> m_renderQueue;
    std::unique_ptr<CLineBatch> m_lineBatch;
    std::unique_ptr<CDirtyRegions> m_dirtyRegions;
};
} // namespace Engine::Graphics
