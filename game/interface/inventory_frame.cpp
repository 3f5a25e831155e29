#include "game/interface/inventory_frame.h"

#include "engine/graphics/draw_params.h"
#include "engine/graphics/spr_file.h"
#include "engine/graphics/text_object.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_panel.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
// How far the pieces reach below the panel.
constexpr int kBorderDrop = 3;
constexpr int kBarDrop = 5;
/// A bar's ends begin this far outside the cells, and its middle this far inside.
constexpr int kBarOverhang = 45;
constexpr int kBarInset = 100;
constexpr int kOrnamentRise = 42;
constexpr int kCoinWindowRise = 3;
/// Where the dark band along the top of a bar's art lies, from the top of its sprites.
constexpr int kBarBandMiddle = 14;

const CDrawParams& GetSprite(const CPartGame& game, std::string_view name)
{
    return game.GetResources().sprites.game->GetAnimSprite(name);
}

void DrawAbove(const CDrawParams& sprite, int left, int bottom)
{
    sprite.DrawNowAtColored({left, bottom - sprite.GetFrameHeight()}, kPackedWhite);
}

void TileAbove(const CDrawParams& sprite, int left, int right, int bottom)
{
    const int height = sprite.GetFrameHeight();
    if (right > left)
        sprite.DrawNowCroppedAt({left, bottom - height}, right - left, height, kPackedWhite);
}
} // namespace

void CInventoryFrame::Step(double step)
{
    m_reflexClock += step;
    if (m_reflexClock < 0)
    {
        m_reflexPhase = -1.0f;
        return;
    }
    const float duration = m_game.GetSettings().GetFloat("coin_animation_time");
    if (duration > 0 && m_reflexClock <= duration)
        m_reflexPhase = static_cast<float>(m_reflexClock / duration);
    else
    {
        m_reflexPhase = 1.0f;
        m_reflexClock = -m_game.GetSettings().GetFloat("coin_animation_delay");
    }
}

void CInventoryFrame::RaiseCoinWindow()
{
    m_coinWindow.Offset(0, -kCoinWindowRise);
}

int CInventoryFrame::GetBorderTop() const
{
    const InventoryLayout& layout = m_game.GetInventoryPanel().GetLayout();
    int tallest = 0;
    for (const char* piece : {"inv-top-1", "inv-top-2", "inv-top-3"})
        tallest = std::max(tallest, GetSprite(m_game, piece).GetFrameHeight());
    return std::min(layout.panelRect.bottom + kBorderDrop - tallest, m_coinWindow.top);
}

void CInventoryFrame::DrawBorder(bool drawOrnament, bool skipEnds)
{
    if (!skipEnds)
    {
        const InventoryLayout& layout = m_game.GetInventoryPanel().GetLayout();
        const int bottom = layout.panelRect.bottom + kBorderDrop;
        const CDrawParams& rightEnd = GetSprite(m_game, "inv-top-3");
        TileAbove(GetSprite(m_game, "inv-top-2"), layout.cellArea.left, layout.cellArea.right, bottom);
        DrawAbove(GetSprite(m_game, "inv-top-1"), layout.panelRect.left - layout.decorWidth, bottom);
        DrawAbove(rightEnd, layout.panelRect.right + layout.decorWidth - rightEnd.GetFrameWidth(), bottom);
    }
    if (drawOrnament)
        DrawOrnament();
}

void CInventoryFrame::PlaceCoinWindow()
{
    const InventoryLayout& layout = m_game.GetInventoryPanel().GetLayout();
    const CPoint size = GetSprite(m_game, "inv-top-center").GetFrameSize();
    const int left = (layout.cellArea.left + layout.cellArea.right) / 2 - size.x / 2;
    const int top = size.y / 2 - layout.upperBorderHeight - kOrnamentRise;
    m_coinWindow = {left, top, left + size.x, top + size.y};
}

void CInventoryFrame::DrawOrnament()
{
    PlaceCoinWindow();
    GetSprite(m_game, "inv-top-center").DrawNowAtColored(m_coinWindow.TopLeft(), kPackedWhite);
    if (m_reflexPhase < 0)
        return;
    const CDrawParams& reflex = GetSprite(m_game, "coin_reflex");
    const int frames = reflex.GetFrameCount();
    const int frame = std::min(FloatToInt(static_cast<float>(frames) * m_reflexPhase), frames - 1);
    reflex.DrawNow(reflex.At(m_coinWindow.TopLeft()).WithFrame(frame).WithFlags(DrawFlag::AlphaBlend));
}

void CInventoryFrame::DrawCovers() const
{
    const InventoryLayout& layout = m_game.GetInventoryPanel().GetLayout();
    const auto topOf = [&](std::string_view end) {
        return layout.panelRect.bottom + kBorderDrop - GetSprite(m_game, end).GetFrameHeight();
    };
    const CDrawParams& right = GetSprite(m_game, "inv-top-3-cover");
    GetSprite(m_game, "inv-top-1-cover")
        .DrawNowAtColored({layout.panelRect.left - layout.decorWidth, topOf("inv-top-1")}, kPackedWhite);
    right.DrawNowAtColored({layout.panelRect.right + layout.decorWidth - right.GetFrameWidth(), topOf("inv-top-3")},
                           kPackedWhite);
}

void CInventoryFrame::DrawBar(std::string_view left, std::string_view middle, std::string_view right) const
{
    const CRect& cells = m_game.GetInventoryPanel().GetLayout().cellArea;
    const int bottom = cells.bottom + kBarDrop;
    const CDrawParams& rightEnd = GetSprite(m_game, right);
    TileAbove(GetSprite(m_game, middle), cells.left + kBarInset, cells.right - kBarInset, bottom);
    DrawAbove(GetSprite(m_game, left), cells.left - kBarOverhang, bottom);
    DrawAbove(rightEnd, cells.right + kBarOverhang - rightEnd.GetFrameWidth(), bottom);
}

void CInventoryFrame::DrawBarPlate(std::string_view middle, std::string_view words) const
{
    const CRect& cells = m_game.GetInventoryPanel().GetLayout().cellArea;
    const CDrawParams& plate = GetSprite(m_game, "inv-count");
    const CPoint size = plate.GetFrameSize();
    const int left = (cells.left + cells.right - size.x) / 2;
    const int top = cells.bottom + kBarDrop - GetSprite(m_game, middle).GetFrameHeight() + kBarBandMiddle - size.y / 2;
    plate.DrawNowAtColored({left, top}, kPackedWhite);

    CTextObject text(m_game.GetGraphics());
    text.SetFont(m_game.GetResources().fonts.smallWhite);
    text.LayoutInRect(words, static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + size.x),
                      static_cast<float>(top + size.y), TextFlag::Center | TextFlag::VCenter);
}
