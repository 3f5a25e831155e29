#include "game/common/menu/menu_button.h"

#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "engine/geometry/angle.h"
#include "game/common/common_sounds.h"
#include "game/common/menu/menu_drawing.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;
using namespace Engine::Controls;

namespace
{

constexpr float kHoverFadeSeconds = 0.4f;
constexpr float kPressFadeSpeed = 4.0f;
constexpr float kPulseAmplitude = 0.05f;
/// Where the pulse is at its smallest.
constexpr float kPressedPulsePhase = 0.75f;
constexpr float kAttentionSpeed = 1.0f;
constexpr float kFadedAway = 0.001f;

} // namespace

void CMenuButton::SetIcon(Graphics::CDrawParams* icon, int32_t frame)
{
    m_icon = icon;
    m_iconFrame = frame;
}

void CMenuButton::LoadProperties()
{
    CButton::LoadProperties();

    // The alignment keys share their bits with the button's behaviour, and have the last word.
    LoadTextAlignmentProperties();

    LoadProperty("position_center", m_positionCenter);
    LoadProperty("preserve_scale", m_preserveScale);
    LoadProperty("help_hover_highlight", m_helpHoverHighlight);
    LoadProperty("text_shift_x", m_textShift.x);
    LoadProperty("text_shift_y", m_textShift.y);
    LoadProperty("icon_shift_y", m_iconShiftY);
    SetStyleBits(ButtonStyle::FocusOnHover, false);
}

void CMenuButton::OnUpdate(double time, double step)
{
    CButton::OnUpdate(time, step);
    UpdateMenuControl(time, step);

    if (!IsVisible() || (LooksDisabled() && !m_animateWhenDisabled))
    {
        m_hoverGlow = 0.0f;
        m_pressedGlow = 0.0f;
    }
    else if (m_attention && m_helpHoverHighlight)
    {
        m_attentionTime += static_cast<float>(step);
        m_hoverGlow = 0.5f + 0.5f * std::sin(m_attentionTime * kAttentionSpeed);
        m_pulse = 0.0f;
    }
    else
    {
        UpdateGlow(static_cast<float>(step));
    }
}

void CMenuButton::UpdateGlow(float step)
{
    m_pulse = kPulseAmplitude * std::sin(Geometry::kTwoPi * m_pulsePhase);
    m_pressedGlow = ClampUnit(m_pressedGlow + (IsPressed() ? kPressFadeSpeed : -kPressFadeSpeed) * step);

    if (IsHovered() && !IsPressed() && !IsDisabled())
    {
        m_hoverGlow = std::min(m_hoverGlow + step / kHoverFadeSeconds, 1.0f);
        m_pulsePhase = std::fmod(m_pulsePhase + step, 1.0f);
        return;
    }

    m_hoverGlow = std::max(m_hoverGlow - step / kHoverFadeSeconds, 0.0f);
    if (IsPressed())
        m_pulsePhase = kPressedPulsePhase;
    else
        ParkPulse(step);
}

// The pulse runs on until the text has its natural size again, so that it never jumps.
void CMenuButton::ParkPulse(float step)
{
    const float nextZero = m_pulsePhase < 0.5f ? 0.5f : 1.0f;
    m_pulsePhase = m_pulsePhase + step >= nextZero ? 1.0f : m_pulsePhase + step;
}

bool CMenuButton::OnMouseEnter()
{
    if (LooksDisabled() || !IsVisible(true) || GetFadeValue() < kFadedAway)
        return false;
    PlayHoverSound();
    return CButton::OnMouseEnter();
}

bool CMenuButton::OnSetCursor()
{
    return GetFadeValue() >= kFadedAway && CButton::OnSetCursor();
}

bool CMenuButton::OnLButtonDown(const MouseArgs& mouse)
{
    if (!AcceptsInput())
        return false;
    PlayClickSound();
    if (IsAttentionClearedByPress())
        m_attention = false;
    return CButton::OnLButtonDown(mouse);
}

CPoint CMenuButton::GetContentSize(bool withMargins) const
{
    const CPoint size = GetSpriteNode() ? GetRect().Size() : MeasureControlText();
    return AddMargins(size + CPoint(GetIconRoom(), 0), withMargins);
}

int32_t CMenuButton::GetIconRoom() const
{
    return m_icon ? m_iconMargins.left + m_icon->GetFrameWidth() + m_iconMargins.gap : 0;
}

uint32_t CMenuButton::GetTextColor() const
{
    uint32_t color = GetColor().ToRGBA();
    if (AcceptsInput() && IsPressed())
        color = m_pressedColor;
    else if (!AcceptsInput() || IsHovered())
        color = m_hoverColor;
    return MultiplyAlpha(color, GetFadeValue());
}

void CMenuButton::Draw(Context& context)
{
    DrawSpriteLayers(context);

    CRect box = GetClientRect();
    box.left += DrawIcon(context) + m_textShift.x;
    box.Offset(0, m_textShift.y);
    DrawCaption(context, box.ToRectF(), GetTextColor(), 1.0f + m_pulse);
}

void CMenuButton::DrawSpriteLayers(Context& context) const
{
    const Graphics::CDrawParams* sprite = GetControlSprite(*this);
    if (!sprite || (HasStyle(ButtonStyle::KindMask) && !HasStyle(Style::Checked)))
        return;

    if (LooksDisabled())
        return DrawSpriteLayer(context, sprite->GetFrameCount() > kDisabledLook ? kDisabledLook : kNormalLook, 1.0f);
    DrawSpriteLayer(context, kNormalLook, 1.0f);
    DrawSpriteLayer(context, kHoverLook, m_hoverGlow);
    DrawSpriteLayer(context, kPressedLook, m_pressedGlow);
}

void CMenuButton::DrawSpriteLayer(Context& context, int frame, float opacity) const
{
    const Graphics::CDrawParams& sprite = *GetControlSprite(*this);
    if (opacity <= 0.0f || frame >= sprite.GetFrameCount())
        return;

    opacity *= GetFadeValue();
    if (m_preserveScale)
        return DrawPlacedFrame(context, frame, opacity);
    context.EnableBlend();
    context.GetDrawList().Draw(
        sprite.At(GetRect().Size() / 2).WithFrame(frame).Centered().Colored(PackedWhiteWithAlpha(opacity)));
    context.Flush();
}

void CMenuButton::DrawPlacedFrame(Context& context, int frame, float opacity) const
{
    CPlaceSpriteNode& node = *GetSpriteNode();
    node.SetFrame(frame);
    context.EnableBlend();
    CControlsDrawing::DrawPlaceObjectAt(node, context.GetDrawList(), 0, 0, opacity);
    context.Flush();
}

int32_t CMenuButton::DrawIcon(Context& context) const
{
    if (!m_icon)
        return 0;
    const int32_t spare = GetRect().Height() - m_iconMargins.top - m_iconMargins.bottom - m_icon->GetFrameHeight();
    context.EnableBlend();
    context.GetDrawList().Draw(m_icon->At(m_iconMargins.left, spare / 2));
    context.Flush();
    return GetIconRoom();
}

void CMenuButton::DrawCaption(Context& context, const CRectF& box, uint32_t color, float scale) const
{
    DrawControlText(context, *this, box, Graphics::TextFlag::Center | Graphics::TextFlag::VCenter, color,
                    [&](std::vector<Graphics::TextGlyph>& glyphs) {
                        Graphics::TextZoom{box.Center(), scale}.Apply(glyphs);
                    });
}
