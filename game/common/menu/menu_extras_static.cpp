#include "game/common/menu/menu_extras_static.h"

#include "engine/controls/controls_drawing.h"
#include "engine/controls/draw_context.h"
#include "game/common/timeline.h"

using namespace Engine;
using namespace Engine::Controls;

namespace
{

constexpr double kCrossFadeSeconds = 0.5;
constexpr int32_t kClipInset = 12;

} // namespace

CMenuExtrasStatic::CMenuExtrasStatic()
{
    SetColor(CColor::FromRGBA(kPackedWhite));
}

CMenuExtrasStatic::~CMenuExtrasStatic() = default;

void CMenuExtrasStatic::SetSprite(const Graphics::CDrawParams* sprite)
{
    m_sprite = sprite;
    m_frame = 0;
}

void CMenuExtrasStatic::Step(bool forward)
{
    if (IsCrossFading() || !m_sprite)
        return;

    m_previousFrame = m_frame;
    m_crossFadePending = true;
    m_frame += forward ? 1 : -1;
    if (m_frame < 0)
        m_frame = m_sprite->GetFrameCount() - 1;
    else if (m_frame >= m_sprite->GetFrameCount())
        m_frame = 0;
}

void CMenuExtrasStatic::OnUpdate(double time, double step)
{
    UpdateMenuControl(time, step);
    if (std::exchange(m_crossFadePending, false))
        m_crossFade = MakeTween(nullptr, 0.0f, 1.0f, time, kCrossFadeSeconds, 1.0, 1.0);
    if (!m_crossFade)
        return;

    m_crossFade->Update(time, step);
    if (m_crossFade->IsFinished())
        m_crossFade.Reset();
}

void CMenuExtrasStatic::Draw(CControlsDrawContext& context)
{
    if (!m_sprite || m_sprite->GetFrameCount() == 0)
        return;

    const CPoint size = GetRect().Size();
    context.EnableBlend();
    CControlsDrawing::PushClipRect(context, 0, 0, {kClipInset, kClipInset, size.x - kClipInset, size.y - kClipInset});
    float opacity = GetFadeValue();
    if (IsCrossFading())
    {
        DrawPicture(context, m_previousFrame, 1.0f);
        opacity *= m_crossFade ? m_crossFade->GetValue() : 0.0f;
    }
    DrawPicture(context, m_frame, opacity);
    CControlsDrawing::PopClipRect(context);
}

void CMenuExtrasStatic::DrawPicture(CControlsDrawContext& context, int32_t frame, float opacity) const
{
    context.GetDrawList().Draw(m_sprite->At(GetRect().Size() / 2)
                                   .WithFrame(std::clamp(frame, 0, m_sprite->GetFrameCount() - 1))
                                   .Centered()
                                   .Colored(PackedWhiteWithAlpha(opacity))
                                   .WithFlags(Graphics::DrawFlag::SmoothBlend));
    context.Flush();
}
