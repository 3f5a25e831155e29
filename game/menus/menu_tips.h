#pragma once

#include "game/common/tip_frame.h"

class CMainMenuResources;
class CMenuButton;
class IGameServices;

/// The balloons of the main menu. All positions are on the screen.
class MenuTips
{
public:
    MenuTips(IGameServices& app, const CMainMenuResources& files);

    /// Why the free-play button is disabled, as strongly as the button glows.
    void DrawFreePlayLockTip(const CMenuButton& button);
    void DrawSecretWorldTip(const Engine::CRectF& area, float alpha);
    /// When a painting that is not open yet opens, over its middle and within the screen.
    void DrawLockedPaintingTip(const Engine::CRectF& painting, float alpha);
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
