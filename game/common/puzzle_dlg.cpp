#include "game/common/puzzle_dlg.h"

#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "engine/graphics/graphics.h"
#include "game/common/ease_out_back.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;
using namespace Engine::Controls;

namespace
{

constexpr float kShortestFadeTime = 0.0001f;
constexpr float kFallbackFadeTime = 0.75f;
constexpr float kScaleChange = 0.3f;
constexpr float kSlideDistance = 200;

} // namespace

void CPuzzleDlg::Show()
{
    SetStyleBits(Style::Visible, true);
    SetStyleBits(Style::InputDisabled, !m_takesPressesWhileShowing);
    m_alpha = 0;
    m_hidden = false;
    m_showRequested = true;
    ApplyFadeToChildren();
}

void CPuzzleDlg::Show(float fadeTime)
{
    m_fadeTime = fadeTime;
    Show();
}

void CPuzzleDlg::BeginShow()
{
    SetStyleBits(Style::InputDisabled, !m_takesPressesWhileShowing);
    m_alpha = 0;
    m_hideRequested = false;
    m_showRequested = true;
    ApplyFadeToChildren();
}

void CPuzzleDlg::Hide()
{
    SetStyleBits(Style::InputDisabled, true);
    m_shown = false;
    m_hideRequested = true;
}

void CPuzzleDlg::CancelFade()
{
    m_fade.Reset();
    m_showRequested = false;
    m_hideRequested = false;
}

float CPuzzleDlg::GetHiddenFraction() const
{
    if (m_shown)
        return 0;
    if (m_hidden)
        return 1;
    if (m_fade && IsFading())
    {
        const auto progress = static_cast<float>(m_fade->GetProgress());
        return ClampUnit(m_showRequested ? 1 - progress : progress);
    }
    return m_hideRequested && !m_showRequested ? 0.0f : 1.0f;
}

void CPuzzleDlg::ApplyFadeToChildren()
{
    for (const CRefPointer<CBaseControl>& child : GetChildren())
    {
        if (child->IsVisible())
            child->SetColor({1, 1, 1, m_alpha * m_alpha});
    }
}

void CPuzzleDlg::MoveTo(int32_t x, int32_t y)
{
    const CPlaceObjectNode* object = GetPlaceObject();
    const CPoint size = object ? object->GetPixelRect().Size() : GetRect().Size();
    SetRect(x, y, x + size.x, y + size.y);
}

void CPuzzleDlg::CenterAt(int32_t x, int32_t y)
{
    const CPoint size = GetRect().Size();
    const CPoint corner(x - size.x / 2, y - size.y / 2);
    SetRect(corner.x, corner.y, corner.x + size.x, corner.y + size.y);
}

void CPuzzleDlg::CenterOnScreen(int32_t dx, int32_t dy)
{
    const CPoint screen = GetManager().GetGraphics().GetSize();
    CenterAt(dx + screen.x / 2, dy + screen.y / 2);
}

void CPuzzleDlg::OnUpdate(double time, double step)
{
    if (!m_fade)
        StartRequestedFade(time);
    if (m_finishNow)
        EndFade();
    bool reachedEnd = false;
    if (m_fade)
    {
        m_fade->Update(time, step);
        reachedEnd = m_fade->GetEndTime() <= m_fade->GetCurrentTime();
        m_alpha = reachedEnd ? m_fade->GetTo() : m_fade->GetValue();
    }
    ApplyFadeToChildren();
    if (m_appearanceObject && m_fade)
        m_appearanceObject->GetPlaceFile().AnimateScene(CPlaceFile::kAllSubScenes, m_alpha);
    // The fade ends with the update that gives its end value, not the next one: the input of the next frame is read
    // before that update, and a press made over a dialog drawn whole would find it shut, one made over a dialog drawn
    // gone would find it still in the way.
    if (reachedEnd)
        EndFade();
}

void CPuzzleDlg::StartRequestedFade(double time)
{
    const double fullTime = m_fadeTime < kShortestFadeTime ? kFallbackFadeTime : m_fadeTime;
    if (m_showRequested)
        m_fade = MakeTween(nullptr, 0, 1, time, fullTime, 0, 1);
    else if (m_hideRequested)
        m_fade = MakeTween(nullptr, m_alpha, 0, time, m_alpha * fullTime, 1, 0);
}

void CPuzzleDlg::EndFade()
{
    m_finishNow = false;
    m_hidden |= std::exchange(m_hideRequested, false);
    m_shown |= std::exchange(m_showRequested, false);
    m_fade.Reset();
    SetStyleBits(Style::InputDisabled, false);
}

float CPuzzleDlg::GetFadeScale(bool showing) const
{
    switch (showing ? m_showEffect : m_hideEffect)
    {
    case FadeEffect::Grow:
        return 1 - kScaleChange + kScaleChange * EaseOutBack(m_alpha) * EaseOutBack(m_alpha);
    case FadeEffect::Shrink:
        return 1 + kScaleChange - kScaleChange * m_alpha * (2 - m_alpha);
    case FadeEffect::Slide:
        return 1;
    default:
        return 0;
    }
}

CVector2 CPuzzleDlg::GetFadeCenter() const
{
    const CRect rect = GetScreenRect();
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2).ToVector2();
}

CMatrix23 CPuzzleDlg::GetFadeTransform(bool showing) const
{
    const float scale = GetFadeScale(showing);
    CVector2 shift = GetFadeCenter() * (1 - scale);
    if ((showing ? m_showEffect : m_hideEffect) == FadeEffect::Slide)
        shift.y += kSlideDistance * (1 - EaseOutBack(m_alpha));
    return {scale, 0, shift.x, 0, scale, shift.y};
}

CMatrix23 CPuzzleDlg::GetFadedView(const CMatrix23& view) const
{
    return IsFading() ? view * GetFadeTransform(!m_hideRequested) : view;
}

void CPuzzleDlg::Draw(CControlsDrawContext& context)
{
    Graphics::CGraphics& graphics = context.GetGraphics();
    const CMatrix23 view = graphics.GetTransform2D().matrix;
    const bool followsObject = m_appearanceObject && IsFading();
    const ScopedTransform fade(graphics, followsObject ? view * m_appearanceObject->GetObject().GetLocalMatrix()
                                                       : GetFadedView(view));
    DrawBackground(context);
    CBaseControl::Draw(context);
}

void CPuzzleDlg::DrawBackground(CControlsDrawContext& context)
{
    CPlaceSpriteNode* background = GetSpriteNode();
    if (!background)
        return;
    const CVector2 shift = GetMovedOffset().ToVector2();
    background->GetObject().SetColor(PackedWhiteWithAlpha(m_alpha));
    background->DrawDirect(shift.x, shift.y, true, 1);
    context.Flush();
}

bool CCommandDlg::OnCommand(int32_t senderID, int32_t)
{
    const CBaseControl* sender = FindChildByID(senderID);
    if (!sender || !sender->IsHovered())
        return false;
    m_command = senderID;
    return true;
}
