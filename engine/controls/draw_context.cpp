#include "engine/controls/draw_context.h"

#include "engine/controls/controls_look.h"
#include "engine/graphics/graphics.h"

namespace Engine::Controls
{

CControlsDrawContext::CControlsDrawContext(CControlsManager& manager, Graphics::CGraphics& graphics)
    : m_manager(manager), m_drawList(graphics), m_lineList(graphics), m_textObject(m_drawList), m_solid(graphics)
{
    // Text has to stay above the fill that was queued before it.
    m_drawList.sortByTexture = false;
}

void CControlsDrawContext::ApplyClip(const ClipState& clip)
{
    Flush();
    m_clip = clip;

    const CRectF rect = clip.rect.ToRectF();
    m_drawList.offset = clip.origin.ToVector2();
    m_drawList.clip = {rect.left, rect.top, rect.Width(), rect.Height()};
    m_drawList.clipEnabled = clip.enabled;

    m_lineList.offset = {m_drawList.offset.x, m_drawList.offset.y, 0.0f};
    m_lineList.clip = m_drawList.clip;
    m_lineList.clipEnabled = clip.enabled;
}

void CControlsDrawContext::PushClip(const ClipState& clip)
{
    m_clipStack.push_back(m_clip);
    ApplyClip(clip);
}

bool CControlsDrawContext::PopClip()
{
    if (m_clipStack.empty())
        return false;
    ApplyClip(m_clipStack.back());
    m_clipStack.pop_back();
    return true;
}

void CControlsDrawContext::Reset()
{
    m_clipStack.clear();
    m_baseOffset = {};
    ApplyClip({});
}

void CControlsDrawContext::Fill(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color,
                                Graphics::DrawFlags flags)
{
    if (width > 0 && height > 0)
        m_drawList.Draw(m_solid.At(x, y).Scaled(CPoint(width, height).ToVector2()).Colored(color).WithFlags(flags));
}

void CControlsDrawContext::Fill(const CRect& rect, uint32_t color, Graphics::DrawFlags flags)
{
    Fill(rect.left, rect.top, rect.Width(), rect.Height(), color, flags);
}

void CControlsDrawContext::DrawText(Graphics::CFont* font, std::u16string_view text, CPoint position, uint32_t color,
                                    Graphics::DrawFlags flags)
{
    m_textObject.SetFont(font);
    m_textObject.color = color;
    m_textObject.Layout(text, position.ToVector2(), {0.0f, 0.0f}, {1.0f, 1.0f}, Graphics::TextFlag::None, flags);
}

void CControlsDrawContext::AddLinePoint(int32_t x, int32_t y)
{
    m_lineList.AddPoint(Palette::Black, static_cast<float>(x), static_cast<float>(y));
}

void CControlsDrawContext::EnableBlend()
{
    GetGraphics().EnableBlend();
    GetGraphics().SetAlphaBlendFunc();
}

void CControlsDrawContext::DisableBlend()
{
    GetGraphics().DisableState(Graphics::RenderSwitch::Blend);
}

} // namespace Engine::Controls
