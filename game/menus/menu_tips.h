#pragma once

#include "game/common/tip_frame.h"

#include <span>

class CMainMenuResources;
class CMenuButton;
class IGameServices;

/// The corner of the balloon of a painting not yet open: over the painting's middle, else above it or below it,
/// whichever first meets none of `keepClear`; always within the screen.
Engine::CVector2 PlaceLockedPaintingTip(const Engine::CRectF& painting, Engine::CVector2 size, Engine::CVector2 screen,
                                        std::span<const Engine::CRectF> keepClear);

/// The balloons of the main menu. All positions are on the screen.
class MenuTips
{
public:
    MenuTips(IGameServices& app, const CMainMenuResources& files);

    /// Why the free-play button is disabled, as strongly as the button glows.
    void DrawFreePlayLockTip(const CMenuButton& button);
    void DrawSecretWorldTip(const Engine::CRectF& area, float alpha);
    /// When a painting that is not open yet opens, as `PlaceLockedPaintingTip` places it.
    void DrawLockedPaintingTip(const Engine::CRectF& painting, std::span<const Engine::CRectF> keepClear, float alpha);
    /// Points at the anchor from the middle of the screen, and keeps `margin` clear at its top and bottom.
    void DrawTrophyTip(std::string_view text, Engine::CVector2 anchor, float margin, float alpha);

private:
    Engine::CVector2 MeasureBalloon(std::string_view text, Engine::CVector2 padding) const;
    void DrawNotice(std::string_view text, Engine::CVector2 corner, Engine::CVector2 size, float alpha);
    void DrawBalloon(const Engine::CRectF& frame, std::string_view text, const Engine::CRectF& textBox,
                     Engine::Graphics::TextFlags flags, float alpha) const;

    IGameServices& m_app;
    TipFrame m_frame;
};
