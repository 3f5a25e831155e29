#pragma once

#include "engine/controls/base_control.h"
#include "engine/controls/controls_look.h"
#include "engine/controls/frame_tracking.h"
#include "engine/geometry/matrix.h"
#include "engine/graphics/graphics_types.h"

#include <memory>
#include <span>

namespace Engine::Graphics
{
class CGraphics;
}

namespace Engine::Controls
{

class CControlsDrawing;

/// What all controls of an application share: the desktop, the links to the controls that have the capture, the focus
/// and the hover, the timers, and the look. It turns keyboard and mouse into messages, and updates and draws the tree.
class CControlsManager
{
public:
    /// The graphics object, which also supplies the keyboard and the mouse, must outlive the manager.
    explicit CControlsManager(Graphics::CGraphics& graphics);
    /// Destroys the desktop and with it every control in the tree.
    ~CControlsManager();
    CControlsManager(const CControlsManager&) = delete;
    CControlsManager& operator=(const CControlsManager&) = delete;

    /// Makes the root control, as large as the screen, and gives it the focus.
    bool CreateDesktop();
    /// Null before CreateDesktop().
    CBaseControl* GetDesktop() const { return m_desktop.Get(); }
    Graphics::CGraphics& GetGraphics() const { return m_graphics; }

    /// Once per tick, after the devices were polled. Consumes the keyboard's events, if any control can take them.
    void ProcessInput();
    /// Once per step; the times are in seconds.
    void Update(double time, double step);
    /// Draws a control with all under it, or the whole tree for null, leaving out the excluded subtrees.
    void Render(CBaseControl* control = nullptr, CBaseControl* excluded = nullptr);
    void RenderTree(CBaseControl* control, std::span<CBaseControl* const> excluded);

    /// The capture gets the keys, the mouse moves and the releases; presses still go to the control under the cursor.
    CBaseControl* GetCapture() const { return m_capture.Get(); }
    /// `cancel` tells the former holder that the input was taken away, as when the mouse leaves the window.
    void SetCapture(CBaseControl* control, bool cancel);
    void CaptureMouse(CBaseControl& control) { SetCapture(&control, false); }
    void ReleaseCapture() { SetCapture(nullptr, false); }

    CBaseControl* GetFocus() const { return m_focus.Get(); }
    /// False when the control has the focus already, or when either side refuses.
    bool SetFocus(CBaseControl* control);
    CBaseControl* GetHover() const { return m_hover.Get(); }
    void SetHover(CBaseControl* control);
    /// While a popup is open, input outside it is ignored.
    CBaseControl* GetPopup() const { return m_popup.Get(); }
    void SetPopup(CBaseControl* control) { m_popup = control; }
    CBaseControl* GetCaretOwner() const { return m_caretOwner.Get(); }
    void SetCaretOwner(CBaseControl* control) { m_caretOwner = control; }

    bool IsCaretVisible() const { return m_caretVisible; }
    /// Shows the caret and starts its blinking afresh.
    void RestartCaretBlink();

    /// The mouse cursor that the control under it asks for.
    Graphics::CursorId GetCursor() const { return m_cursor; }
    void SetCursor(Graphics::CursorId cursor) { m_cursor = cursor; }
    /// From the mouse's coordinates to the desktop's; the identity unless set.
    void SetCursorTransform(const CMatrix23& transform) { m_cursorTransform = transform; }
    CBaseControl* ControlFromPoint(int32_t x, int32_t y) const;

    /// The timer belongs to the manager and keeps the control alive until it is killed.
    CControlTimer* CreateTimer(CBaseControl& control, double interval);
    /// Ignores null.
    void KillTimer(const CControlTimer* timer);

    /// The message posted last is delivered first. One whose target has been destroyed by then is dropped.
    void PostMessage(CBaseControl& target, const ControlMessage& message);
    void DispatchPostedMessages();

    ControlsLook& GetLook() { return m_look; }
    const ControlsLook& GetLook() const { return m_look; }
    CControlsDrawing& GetDrawing() const { return *m_drawing; }
    CControlsDrawContext& GetDrawContext() const { return *m_drawContext; }
    /// The font whose characters are the symbols of frame controls; null unless set.
    Graphics::CFont* GetSymbolFont() const { return m_symbolFont.Get(); }
    void SetSymbolFont(Graphics::CFont* font);
    /// The characters that edit controls take; empty for all.
    const CWString& GetAllowedCharacters() const { return m_allowedCharacters; }
    void SetAllowedCharacters(std::u16string_view characters) { m_allowedCharacters = characters; }

    FrameTracking& GetFrameTracking() { return m_frameTracking; }

private:
    struct PostedMessage
    {
        CRefPointer<CBaseControl> target;
        ControlMessage message;
    };

    void UpdateCaret(double time);
    void UpdateTimers(double time);

    void ReadInputState();
    CPoint TransformPoint(CPoint point) const;
    uint32_t GetModifiers() const;
    CBaseControl* GetKeyboardTarget() const;
    void TranslateKeyboardInput();
    void RedirectPostedKeys();
    void TranslateMouseInput(CPoint cursor, bool moved);
    bool IsHoverable(const CBaseControl& hit) const;
    void PostReleases(CBaseControl& hit, CPoint cursor);
    void PostPresses(CBaseControl& hit, CPoint cursor);
    void PostMouseMessage(CBaseControl& target, CPoint cursor, MessageType clientType, MessageType frameType);
    void UpdateCursor(CPoint cursor);

    Graphics::CGraphics& m_graphics;

    CRefPointer<CBaseControl> m_desktop;
    CWeakPointer<CBaseControl> m_capture;
    CWeakPointer<CBaseControl> m_focus;
    CWeakPointer<CBaseControl> m_hover;
    CWeakPointer<CBaseControl> m_popup;
    CWeakPointer<CBaseControl> m_caretOwner;

    double m_caretBlinkStart = 0.0;
    bool m_caretRestart = true;
    bool m_caretVisible = false;
    Graphics::CursorId m_cursor = Graphics::CursorId::Arrow;
    CMatrix23 m_cursorTransform;
    FrameTracking m_frameTracking;

    std::vector<PostedMessage> m_postedMessages;
    std::vector<CRefPointer<CControlTimer>> m_timers;

    ControlsLook m_look;
    CRefPointer<Graphics::CFont> m_symbolFont;
    CWString m_allowedCharacters;
    std::unique_ptr<CControlsDrawing> m_drawing;
    std::unique_ptr<CControlsDrawContext> m_drawContext;
};

} // namespace Engine::Controls
