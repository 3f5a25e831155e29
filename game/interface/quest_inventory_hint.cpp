#include "game/interface/quest_inventory_hint.h"

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_file.h"

namespace
{
constexpr float kShortestFadeTime = 0.0001f;
constexpr float kDefaultFadeTime = 0.75f;
} // namespace

CQuestInventoryHint::CQuestInventoryHint(Engine::Graphics::CGraphics& graphics, const CPlaceLayerNode& layer)
    : m_graphics(graphics), m_layer(layer)
{
    if (layer.GetObjects().GetCount() < 2)
        throw Engine::CException(Engine::FormatString("Layer '%s' needs a frame and a text box", layer.GetName()));
    Relayout();
}

void CQuestInventoryHint::Setup(Engine::Graphics::CSprFile& sprites, Engine::CRefPointer<Engine::Graphics::CFont> font,
                                Engine::Graphics::TextFlags textFlags, TipTail tail)
{
    Relayout();
    m_frame.Setup(m_graphics, m_rects.balloon, sprites, std::move(font), tail);
    m_textFlags = textFlags;
}

void CQuestInventoryHint::Relayout()
{
    const PlaceNodeList objects = m_layer.GetObjects();
    m_rects = {.text = objects[1].GetPixelRect(), .balloon = objects[0].GetPixelRect()};
    m_rects.text.Offset(-m_rects.balloon.TopLeft());
}

void CQuestInventoryHint::Fit()
{
    m_frame.LayoutAround(m_rects, m_textFlags, true);
}

void CQuestInventoryHint::PlaceAt(int32_t x, int32_t y)
{
    m_frame.PositionAt(m_rects, !m_fixedPosition, x, y);
}

void CQuestInventoryHint::Show()
{
    m_alpha = 0;
    m_hidden = false;
    m_showRequested = true;
    m_visible = true;
}

void CQuestInventoryHint::Hide()
{
    m_shown = false;
    m_hideRequested = true;
}

void CQuestInventoryHint::UpdateFade(double time, double step)
{
    if (!m_fade)
        StartRequestedFade(time);
    if (m_fade && m_fade->IsFinished())
        EndFade();
    if (m_fade)
    {
        m_fade->Update(time, step);
        m_alpha = m_fade->GetValue();
    }
}

void CQuestInventoryHint::StartRequestedFade(double time)
{
    const float fadeTime = m_fadeTime < kShortestFadeTime ? kDefaultFadeTime : m_fadeTime;
    if (m_showRequested)
        m_fade = MakeTween({}, 0, 1, time, fadeTime, 0, 1);
    else if (m_hideRequested)
        m_fade = MakeTween({}, m_alpha, 0, time, m_alpha * fadeTime, 1, 0);
}

void CQuestInventoryHint::EndFade()
{
    m_shown = m_showRequested;
    m_hidden = !m_shown;
    m_showRequested = false;
    m_hideRequested = false;
    m_fade = nullptr;
}

void CQuestInventoryHint::Draw() const
{
    if (!m_visible || m_alpha == 0)
        return;
    const ScopedDrawAlpha faded(m_graphics, m_alpha);
    Engine::Graphics::CDrawList list(m_graphics);
    const Engine::CRect& frame = m_rects.balloon;
    m_frame.Draw(list, frame.left, frame.top, frame.Width(), frame.Height());

    Engine::Graphics::CTextObject text(list);
    text.SetFont(m_frame.GetFont());
    text.Layout(m_frame.GetText(), (frame.TopLeft() + m_rects.text.TopLeft()).ToVector2(),
                m_rects.text.Size().ToVector2(), {1, 1}, m_textFlags, Engine::Graphics::DrawFlag::AlphaBlend);
}
