#include "game/menus/menu_tips.h"

#include "engine/graphics/graphics.h"
#include "game/common/game_services.h"
#include "game/common/menu/menu_button.h"
#include "game/common/screen_drawing.h"
#include "game/menus/main_menu_resources.h"

#include <algorithm>
#include <array>

using namespace Engine;
namespace TextFlag = Graphics::TextFlag;

namespace
{

constexpr CRect kInitialFrame(0, 0, 100, 100);
constexpr float kTextWidth = 400.0f;
constexpr CVector2 kNoticePadding(100.0f, 50.0f);
constexpr CVector2 kTrophyPadding(70.0f, 50.0f);
/// From the button's lower right corner to the balloon's lower left one.
constexpr CVector2 kLockTipOffset(-20.0f, 10.0f);
constexpr float kSecretWorldOverlap = 20.0f;

CRectF WholePixelBox(CVector2 corner, CVector2 size)
{
    const CVector2 floored(std::floor(corner.x), std::floor(corner.y));
    return CRectF::FromPoints(floored, floored + size);
}

} // namespace

MenuTips::MenuTips(IGameServices& app, const CMainMenuResources& files) : m_app(app)
{
    m_frame.Setup(app.GetGraphics(), kInitialFrame, *files.selectorSprites, files.medium, TipTail::None);
}

CVector2 MenuTips::MeasureBalloon(std::string_view text, CVector2 padding) const
{
    Graphics::CTextObject measure(m_app.GetGraphics());
    measure.SetFont(m_frame.GetFont());
    const CVector2 size = measure.MeasureText(text, kTextWidth, TextFlag::WordWrap);
    return CVector2(std::ceil(size.x), std::ceil(size.y)) + padding;
}

void MenuTips::DrawFreePlayLockTip(const CMenuButton& button)
{
    if (button.GetHoverGlow() <= 0.0f)
        return;
    const CString& text = m_app.GetString("EXTRAS_LOCK");
    const CVector2 size = MeasureBalloon(text, kNoticePadding);
    const CVector2 foot = button.GetScreenRect().BottomRight().ToVector2() + kLockTipOffset;
    DrawNotice(text, {foot.x, foot.y - size.y}, size, button.GetHoverGlow());
}

void MenuTips::DrawSecretWorldTip(const CRectF& area, float alpha)
{
    if (alpha <= 0.0f)
        return;
    const CString& text = m_app.GetString("HINT_SECRET_WORLD");
    const CVector2 size = MeasureBalloon(text, kNoticePadding);
    DrawNotice(text, {area.Center().x - size.x / 2, area.bottom - kSecretWorldOverlap}, size, alpha);
}

CVector2 PlaceLockedPaintingTip(const CRectF& painting, CVector2 size, CVector2 screen,
                                std::span<const CRectF> keepClear)
{
    const auto onScreen = [&](CVector2 corner) {
        return CVector2(std::clamp(corner.x, 0.0f, std::max(screen.x - size.x, 0.0f)),
                        std::clamp(corner.y, 0.0f, std::max(screen.y - size.y, 0.0f)));
    };
    const float left = painting.Center().x - size.x / 2;
    const std::array corners{onScreen(painting.Center() - size / 2), onScreen({left, painting.top - size.y}),
                             onScreen({left, painting.bottom})};
    const auto isClear = [&](CVector2 corner) {
        const CRectF balloon = CRectF::FromPoints(corner, corner + size);
        return std::ranges::none_of(keepClear, [&](const CRectF& rect) { return balloon.Overlaps(rect); });
    };
    const auto clear = std::ranges::find_if(corners, isClear);
    return clear == corners.end() ? corners.front() : *clear;
}

void MenuTips::DrawLockedPaintingTip(const CRectF& painting, std::span<const CRectF> keepClear, float alpha)
{
    if (alpha <= 0.0f)
        return;
    const CString& text = m_app.GetString("LOCKED_PAINTING");
    const CVector2 size = MeasureBalloon(text, kNoticePadding);
    DrawNotice(text, PlaceLockedPaintingTip(painting, size, m_app.GetGraphics().GetSize().ToVector2(), keepClear), size,
               alpha);
}

void MenuTips::DrawNotice(std::string_view text, CVector2 corner, CVector2 size, float alpha)
{
    const CRectF frame = WholePixelBox(corner, size);
    CRectF textBox = frame;
    textBox.Deflate(kNoticePadding.x / 2, kNoticePadding.y / 2);
    m_frame.LoadPieces(TipTail::None);
    DrawBalloon(frame, text, textBox, TextFlag::WordWrap | TextFlag::Center, alpha);
}

void MenuTips::DrawTrophyTip(std::string_view text, CVector2 anchor, float margin, float alpha)
{
    const CVector2 screen = m_app.GetGraphics().GetSize().ToVector2();
    const CVector2 size = MeasureBalloon(text, kTrophyPadding);
    const bool hangsBelow = anchor.y < screen.y / 2;
    CVector2 corner(anchor.x - size.x / 2, hangsBelow ? anchor.y : anchor.y - size.y);
    corner.y = std::min(std::max(corner.y, margin), screen.y - margin - size.y);
    corner.x = std::min(std::max(corner.x, 0.0f), screen.x - size.x);

    // The text breaks where it did when it was measured.
    const CRectF frame = WholePixelBox(corner, size);
    CRectF textBox = frame;
    textBox.Deflate(kTrophyPadding.x / 2, 0.0f);
    m_frame.LoadPieces(hangsBelow ? TipTail::Top : TipTail::Bottom);
    DrawBalloon(frame, text, textBox, TextFlag::WordWrap | TextFlag::Center | TextFlag::VCenter, alpha);
}

void MenuTips::DrawBalloon(const CRectF& frame, std::string_view text, const CRectF& textBox, Graphics::TextFlags flags,
                           float alpha) const
{
    const ScopedTransform onScreen(m_app.GetGraphics(), {});
    const ScopedDrawAlpha fading(m_app.GetGraphics(), alpha);
    Graphics::CTextObject letters(m_app.GetGraphics());
    const CRect pixels = CRect::FromRectF(frame);
    m_frame.Draw(letters.GetDrawList(), pixels.left, pixels.top, pixels.Width(), pixels.Height());
    letters.SetFont(m_frame.GetFont());
    letters.LayoutInRect(text, textBox.left, textBox.top, textBox.right, textBox.bottom, flags);
}
