#pragma once

#include "engine/controls/control_message.h"
#include "engine/controls/control_style.h"
#include "engine/controls/event.h"
#include "engine/core/color.h"
#include "engine/core/referenced.h"
#include "engine/core/string.h"
#include "engine/geometry/rect.h"

#include <array>
#include <string_view>
#include <vector>

class CPlaceObjectNode;
class CPlaceSpriteNode;

namespace Engine::Graphics
{
class CFont;
}

namespace Engine::Controls
{

class CControlsDrawContext;
class CControlsManager;

/// The base of every control: a rectangle in a tree that receives messages and draws itself.
///
/// Make a control with MakeRef and then Create() it, or leave both to CControlsBuilder. Parent and children hold each
/// other, so a tree lives until Destroy() is called on it or on an ancestor. Plain pointers that the tree hands out
/// stay valid that long; keep a CRefPointer to use a control beyond.
///
/// The bool operations On...() return whether they handled the message. One that is not handled climbs to the parent.
class CBaseControl : public CReferenced
{
public:
    CBaseControl();
    ~CBaseControl() override;

    // Life cycle

    /// Places the control and attaches it to `parent`, which may be null. A destroyed control can be created again.
    virtual void Create(CControlsManager& manager, CBaseControl* parent, int32_t x, int32_t y, int32_t width,
                        int32_t height, std::string_view text, uint32_t style, int32_t id);
    /// Creates the control over the bounds of `object`, relative to those of `reference` if one is given, and then
    /// loads its properties. The place file must outlive the control's use.
    virtual void CreateFromPlaceObject(CControlsManager& manager, CBaseControl* parent, CPlaceObjectNode& object,
                                       const CPlaceObjectNode* reference, std::string_view text, uint32_t style,
                                       int32_t id);
    /// Detaches and tears down the control and all under it. A focus that was inside moves to the former parent.
    /// May be called from any handler, and more than once.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }

    /// False until the first Create().
    bool HasManager() const { return m_manager != nullptr; }
    CControlsManager& GetManager() const { return *m_manager; }
    /// The object that the control was created from, or null.
    CPlaceObjectNode* GetPlaceObject() const { return m_placeObject; }
    /// The same when it is a sprite object that has a sprite, else null.
    CPlaceSpriteNode* GetSpriteNode() const;

    // Tree

    CBaseControl* GetParent() const { return m_parent.Get(); }
    /// In drawing order: the last child is on top.
    const std::vector<CRefPointer<CBaseControl>>& GetChildren() const { return m_children; }
    CBaseControl* GetChildAt(size_t index) const { return m_children[index].Get(); }
    /// The first direct child with that ID, or null.
    CBaseControl* FindChildByID(int32_t id) const;
    /// Throws CException when there is no such child.
    CBaseControl& GetChildByID(int32_t id) const;
    void AddChild(CBaseControl& child);
    void RemoveChild(const CBaseControl& child);
    /// Puts the control on top of its siblings.
    void BringToFront();
    /// A control counts as its own descendant, and as a descendant of null.
    bool IsDescendantOf(const CBaseControl* ancestor) const;
    bool HasVisibleChild() const;

    // State

    int32_t GetID() const { return m_id; }
    void SetID(int32_t id) { m_id = id; }

    uint32_t GetStyle() const { return m_style; }
    void SetStyle(uint32_t style) { m_style = style; }
    /// True when any of the bits is set.
    bool HasStyle(uint32_t bits) const { return (m_style & bits) != 0; }
    void SetStyleBits(uint32_t bits, bool on) { m_style = on ? m_style | bits : m_style & ~bits; }

    void SetVisible(bool visible) { SetStyleBits(Style::Visible, visible); }
    /// With `recursive`, all ancestors must be visible too.
    bool IsVisible(bool recursive = false) const;
    /// Style::InputDisabled, on the control itself or inherited. Style::Disabled is not consulted.
    bool IsDisabled() const;
    /// Neither Style::Disabled nor IsDisabled().
    bool AcceptsInput() const { return !HasStyle(Style::Disabled) && !IsDisabled(); }

    bool IsFocused() const;
    bool IsHovered() const;
    bool HasCapture() const;
    bool SetFocus();
    void ReleaseCapture();

    /// UTF-8.
    const CString& GetText() const;
    const CWString& GetWideText() const;
    /// Replaces the text and lets the control take it up through OnClear().
    void SetControlText(std::string_view text);

    /// The control's own font, else that of the nearest ancestor, else null.
    Graphics::CFont* GetFont() const;
    void SetFont(Graphics::CFont* font, bool recursive = false);

    const CColor& GetColor() const { return m_color; }
    /// Each channel is kept within 0..1, since subclasses draw with it as a tint and an opacity.
    void SetColor(const CColor& color)
    {
        m_color = color;
        m_color.Clamp();
    }

    /// A no-clip control is drawn whole, even outside its own and its parent's rectangle.
    void SetNoClip(bool noClip) { m_noClip = noClip; }

    CEvent& GetEvent(ControlEvent event) { return m_events[static_cast<size_t>(event)]; }

    // Geometry

    /// With Style::Child relative to the parent's client area, else in desktop coordinates.
    const CRect& GetRect() const { return m_rect; }
    /// Always starts at (0, 0).
    const CRect& GetClientRect() const { return m_clientRect; }
    /// How far SetRect() has moved the control in all.
    CPoint GetMovedOffset() const { return m_movedOffset; }
    const CRect& GetCaretRect() const { return m_caretRect; }
    CRect GetScreenRect() const;
    void SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void SetRect(const CRect& rect);
    /// The part of a window rectangle that is left inside this control's frame.
    CRect WindowToClientRect(const CRect& window) const;
    /// The deepest visible control under a desktop point: this one, a descendant, or null.
    CBaseControl* ChildFromPoint(int32_t x, int32_t y);

    /// The point is relative to the window rectangle.
    virtual HitCode HitTest(int32_t x, int32_t y);
    /// True where the control has a hole that the mouse falls through. Relative to the window rectangle.
    virtual bool IsTransparentAt(int32_t x, int32_t y);
    /// Grows a client rectangle by the frame.
    virtual void AdjustFrameRect(CRect& rect) const;

    // Navigation among the children. A null `child` or `from` stands before the first and after the last.

    CBaseControl* GetNextChild(const CBaseControl* child, bool wrap) const;
    CBaseControl* GetPrevChild(const CBaseControl* child, bool wrap) const;
    /// With `wrap` and no other tab stop, the result is `from` itself.
    CBaseControl* GetNextTabItem(const CBaseControl* from, bool wrap) const;
    CBaseControl* GetPrevTabItem(const CBaseControl* from, bool wrap) const;
    void FocusNextTabItem();
    void FocusPrevTabItem();
    CBaseControl* GetFirstInGroup(CBaseControl& child) const;
    CBaseControl* GetLastInGroup(CBaseControl& child) const;
    /// Checks the child and unchecks the rest of its group.
    void CheckRadioButton(CBaseControl& child);
    CBaseControl* GetDefaultButton() const;
    /// The nearest tab stop in a direction, preferring those in line with `from`; null when there is none.
    CBaseControl* FindTabItemLeft(const CBaseControl& from) const;
    CBaseControl* FindTabItemRight(const CBaseControl& from) const;
    CBaseControl* FindTabItemAbove(const CBaseControl& from) const;
    CBaseControl* FindTabItemBelow(const CBaseControl& from) const;
    /// DialogCode bits.
    virtual int32_t GetDlgCode() const;

    // Running

    /// Calls the operation for the message and, if that does not handle it, the default processing.
    virtual bool MessageHandler(ControlMessage& message);
    /// OnUpdate() for this control and all under it, visible or not.
    void UpdateTree(double time, double step);
    /// Paints the client area, whose top left corner is the context's origin. The base draws the children.
    virtual void Draw(CControlsDrawContext& context);
    /// Paints the frame; the context's origin is the corner of the window rectangle.
    virtual void DrawFrame(CControlsDrawContext& context);
    /// Marks the visible part of this subtree as to be painted, or only passed through, in the coming redraw.
    void SetRedrawFlags(bool redraw);
    /// Leaves this subtree out of the coming redraw.
    void SkipRedraw() { m_skipRedraw = true; }

protected:
    /// Runs inside Create(), before the creation messages.
    virtual void PostCreate();
    /// Reads the place object's properties, after Create(). An override calls its base first.
    virtual void LoadProperties();
    virtual void OnUpdate(double time, double step);

    virtual bool OnCreate();
    virtual bool OnDestroy();
    virtual bool OnChildCreated(CBaseControl* child);
    virtual bool OnCopy();
    virtual bool OnPaste();
    virtual bool OnCut();
    /// The text was replaced from outside.
    virtual bool OnClear();
    virtual bool OnCommand(int32_t senderID, int32_t code);

    virtual bool OnMouseEnter();
    virtual bool OnMouseLeave();
    virtual bool OnSetCursor();
    virtual bool OnCaptureGained(CBaseControl* control);
    virtual bool OnCaptureCancelled();
    virtual bool OnCaptureReleased();
    virtual bool OnKillFocus(CBaseControl* newFocus);
    /// To turn the focus down, set `refuse` and return true.
    virtual bool OnSetFocus(bool& refuse);

    virtual bool OnLButtonDown(const MouseArgs& mouse);
    virtual bool OnRButtonDown(const MouseArgs& mouse);
    virtual bool OnMButtonDown(const MouseArgs& mouse);
    virtual bool OnLButtonUp(const MouseArgs& mouse);
    virtual bool OnRButtonUp(const MouseArgs& mouse);
    virtual bool OnMButtonUp(const MouseArgs& mouse);
    virtual bool OnNcLButtonDown(const MouseArgs& mouse);
    virtual bool OnNcRButtonDown(const MouseArgs& mouse);
    virtual bool OnNcMButtonDown(const MouseArgs& mouse);
    virtual bool OnNcLButtonUp(const MouseArgs& mouse);
    virtual bool OnNcRButtonUp(const MouseArgs& mouse);
    virtual bool OnNcMButtonUp(const MouseArgs& mouse);
    virtual bool OnMouseMove(const MouseArgs& mouse);
    virtual bool OnNcMouseMove(const MouseArgs& mouse);

    virtual bool OnKeyDown(Key key, uint32_t modifiers);
    virtual bool OnKeyUp(Key key, uint32_t modifiers);
    virtual bool OnChar(char16_t character, uint32_t modifiers);

    // All sizes are those of the client area. The "sizing" operations follow a drag of the frame.
    virtual void GetMinMaxTrackSize(int32_t& minWidth, int32_t& minHeight, int32_t& maxWidth, int32_t& maxHeight);
    virtual void OnSize(int32_t width, int32_t height);
    virtual void OnSizingStart(int32_t width, int32_t height);
    virtual void OnSizing(int32_t& width, int32_t& height);
    virtual void OnSizingEnd(int32_t width, int32_t height);

    /// Whether the control has a place object with this property.
    bool HasProperty(std::string_view name) const;
    // For LoadProperties(): each does nothing when the place object lacks the property.
    void LoadStyleProperty(std::string_view name, uint32_t bits);
    /// The StaticStyle keys that place a text: "top", "bottom", "left", "right", "middle" and "wordwrap".
    void LoadTextAlignmentProperties();
    void LoadProperty(std::string_view name, bool& value) const;
    void LoadProperty(std::string_view name, int32_t& value) const;
    void LoadProperty(std::string_view name, float& value) const;

    /// For a Create() that has to measure the frame before it calls the base.
    void SetManager(CControlsManager& manager) { m_manager = &manager; }
    /// Replaces the text without calling OnClear().
    void SetWideText(std::u16string_view text);
    /// In client coordinates; drawn while the control owns the caret.
    void SetCaretRect(const CRect& rect) { m_caretRect = rect; }

private:
    friend struct ControlMessage;

    void DestroyWindow(bool& focusWasInside);
    void LeaveManager(bool& focusWasInside);

    bool CallOperation(const ControlMessage& message);
    bool CallCharOperation(char16_t character, uint32_t modifiers);
    bool DefaultProcessing(ControlMessage& message);
    bool FireMouseEvent(ControlEvent event, const MouseArgs& mouse);

    void StartTracking(const ControlMessage& message);
    void ContinueTracking(const ControlMessage& message);
    void TrackMouse(const ControlMessage& message);
    void TrackSizing(CPoint cursor);
    void EndTracking();

    void DrawAsChild(CControlsDrawContext& context, CPoint base, const CRect& screenClip);
    void DrawCaret(CControlsDrawContext& context) const;

    CControlsManager* m_manager = nullptr;
    CPlaceObjectNode* m_placeObject = nullptr;
    CRefPointer<CBaseControl> m_parent;
    std::vector<CRefPointer<CBaseControl>> m_children;

    CRect m_rect;
    CRect m_clientRect;
    CRect m_caretRect;
    CPoint m_clientOffset;
    CPoint m_movedOffset;

    // Whichever of the two is empty is made from the other when asked for.
    mutable CString m_text;
    mutable CWString m_wideText;

    uint32_t m_style = 0;
    int32_t m_id = 0;
    CRefPointer<Graphics::CFont> m_font;
    CColor m_color{1.0f, 1.0f, 1.0f, 1.0f};
    HitCode m_pressedCaptionButton = HitCode::None;
    bool m_tracking = false;
    bool m_noClip = false;
    bool m_skipRedraw = false;
    bool m_redraw = false;
    bool m_destroyed = false;

    std::array<CEvent, static_cast<size_t>(ControlEvent::Count)> m_events;
};

} // namespace Engine::Controls
