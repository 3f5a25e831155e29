#pragma once

#include "game/common/timeline.h"
#include "game/common/tip_frame.h"

class CPlaceLayerNode;

/// The balloon that names what the mouse rests on. It fades like a dialog, but is no control: its owner steps and
/// draws it, in screen coordinates. It starts invisible.
class CQuestInventoryHint
{
public:
    /// The layer's first object is the frame, its second the text box. Its file must outlive the tip.
    CQuestInventoryHint(Engine::Graphics::CGraphics& graphics, const CPlaceLayerNode& layer);

    void Setup(Engine::Graphics::CSprFile& sprites, Engine::CRefPointer<Engine::Graphics::CFont> font,
               Engine::Graphics::TextFlags textFlags, TipTail tail);
    void SetFadeTime(float seconds) { m_fadeTime = seconds; }
    void SetTail(TipTail tail) { m_frame.LoadPieces(tail); }
    /// A fixed tip does not choose the side of its point that faces the middle of the screen.
    void SetFixedPosition(bool fixed) { m_fixedPosition = fixed; }
    void SetText(std::string_view text) { m_frame.SetText(text); }
    const Engine::CString& GetText() const { return m_frame.GetText(); }

    // Placing it takes these three, in this order.
    void Relayout();
    void Fit();
    void PlaceAt(int32_t x, int32_t y);
    const Engine::CRect& GetFrameRect() const { return m_rects.balloon; }

    /// Makes it visible and fades it in from nothing.
    void Show();
    void Hide();
    void UpdateFade(double time, double step);
    bool IsShowing() const { return m_showRequested; }
    bool IsHiding() const { return m_hideRequested; }
    bool IsShown() const { return m_shown; }
    bool IsHidden() const { return m_hidden; }
    float GetAlpha() const { return m_alpha; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    void Draw() const;

private:
    void StartRequestedFade(double time);
    void EndFade();

    Engine::Graphics::CGraphics& m_graphics;
    const CPlaceLayerNode& m_layer;
    TipFrame m_frame;
    /// The text box is relative to the balloon.
    BalloonRects m_rects;
    Engine::Graphics::TextFlags m_textFlags = Engine::Graphics::TextFlag::None;
    TweenRef m_fade;
    float m_fadeTime = 1.0f;
    float m_alpha = 1.0f;
    bool m_fixedPosition = false;
    bool m_showRequested = false;
    bool m_hideRequested = false;
    bool m_hidden = false;
    bool m_shown = false;
    bool m_visible = false;
};
