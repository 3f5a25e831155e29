#include "game/common/screen_drawing.h"

#include "engine/graphics/graphics.h"
#include "particles/glim_file_manager.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

constexpr float kMeasuringWidth = 1024;

} // namespace

void DrawThreeSliceBar(CDrawList& list, CRect rect, const CColor& color, const CDrawParams& sprite, int firstFrame)
{
    if (color.a == 0)
        return;
    const CPoint leftEnd = sprite.GetFrameSize(firstFrame);
    const CPoint middle = sprite.GetFrameSize(firstFrame + 1);
    const int endsWidth = leftEnd.x + sprite.GetFrameSize(firstFrame + 2).x;
    if (rect.Width() < endsWidth)
    {
        const int widening = (endsWidth - rect.Width()) / 2 + 1;
        rect.left -= widening;
        rect.right += widening;
    }

    const int y = rect.top + (rect.Height() - leftEnd.y) / 2;
    const auto slice = [&](int index, int x) {
        return sprite.At(x, y).WithFrame(firstFrame + index).Colored(color.ToRGBA()).WithFlags(DrawFlag::SmoothBlend);
    };
    const int middleX = rect.left + leftEnd.x;
    const int length = rect.Width() - endsWidth;

    list.Draw(slice(0, rect.left));
    if (length > 0 && middle.x == 1)
        list.Draw(slice(1, middleX).Scaled(ToVector(length, 1)));
    else if (length > 0)
        list.Draw(slice(1, middleX).Cropped(0, 0, length, middle.y).WithFlags(DrawFlag::SmoothBlend | DrawFlag::TileX));
    list.Draw(slice(2, middleX + length));
}

CVector2 MeasureTextSize(CGraphics& graphics, const CRefPointer<CFont>& font, std::string_view text)
{
    CTextObject layout(graphics);
    layout.SetFont(font);
    return layout.MeasureText(text, kMeasuringWidth);
}

void SetParticleTransform(CGraphics& graphics, const CMatrix23& transform)
{
    if (Particles::CGlimFileManager* particles = Particles::CGlimFileManager::Of(graphics))
        particles->SetEmittersMatrix(CMatrix34::FromMatrix23(transform));
}

ScopedTransform::ScopedTransform(CGraphics& graphics, const CMatrix23& transform)
    : m_graphics(graphics), m_saved(graphics.GetTransform2D().matrix)
{
    graphics.SetTransform2D(transform);
}

ScopedTransform::~ScopedTransform()
{
    m_graphics.SetTransform2D(m_saved);
}

ScopedDrawAlpha::ScopedDrawAlpha(CGraphics& graphics, float alpha)
    : m_graphics(graphics), m_saved(graphics.GetDrawAlpha())
{
    graphics.SetDrawAlpha(ClampUnit(alpha));
}

ScopedDrawAlpha::~ScopedDrawAlpha()
{
    m_graphics.SetDrawAlpha(m_saved);
}
