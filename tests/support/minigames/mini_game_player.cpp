#include "tests/support/minigames/mini_game_player.h"

#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "tests/support/game/game_runner.h"

#include <utility>

using namespace Engine;

namespace Testing
{

bool MiniGamePlayer::IsRunning() const
{
    return m_runner.App().IsMiniGameRunning();
}

MiniGameBase& MiniGamePlayer::Game() const
{
    if (!IsRunning())
        throw CException("No mini-game is running");
    return *m_runner.App().GetMiniGame();
}

CPoint MiniGamePlayer::CenterOf(std::string_view layer, std::string_view object) const
{
    return CPoint::FromVector2(Place().GetLayer(layer).GetObject(object).GetCenter());
}

void MiniGamePlayer::MoveTo(CPoint point)
{
    const CPoint client = m_runner.App().GetGraphics().GameToScreen(Game().GetOrigin() + point);
    m_runner.Events().MoveMouse(client.x, client.y);
    Advance();
}

void MiniGamePlayer::Press(Button button)
{
    m_runner.Events().PressButton(button);
    Advance();
}

void MiniGamePlayer::Release(Button button)
{
    m_runner.Events().ReleaseButton(button);
    Advance();
}

void MiniGamePlayer::Click(CPoint point, Button button)
{
    MoveTo(point);
    Press(button);
    Release(button);
    EndGesture();
}

void MiniGamePlayer::Drag(CPoint from, CPoint to)
{
    MoveTo(from);
    Press();
    MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
    MoveTo(to);
    Release();
    EndGesture();
}

void MiniGamePlayer::Carry(CPoint from, CPoint to, Carrying way)
{
    if (way == Carrying::ByDrag)
        return Drag(from, to);
    Click(from);
    Click(to);
}

void MiniGamePlayer::Advance()
{
    if (!atOnce)
        return m_runner.Tick(tick);
    ++m_changesAtOnce;
}

void MiniGamePlayer::EndGesture()
{
    // Without `atOnce` every change has had its frame already.
    if (!atOnce)
        return;
    // The game reads the changes one a frame; the next gesture of a hand comes later than that, however quick this one.
    const int frames = std::exchange(m_changesAtOnce, 0) + 1;
    for (int frame = 0; frame < frames; ++frame)
        m_runner.Tick(tick);
}

void MiniGamePlayer::ClickMenu(int32_t id)
{
    Click(CPoint::FromVector2(Game().GetMenuDialog().GetChildByID(id).GetRect().ToRectF().Center()));
}

void MiniGamePlayer::Wait(double seconds)
{
    m_runner.Run(seconds, tick);
}

void MiniGamePlayer::WaitUntil(const std::function<bool()>& condition, double limit)
{
    if (!m_runner.RunUntil(condition, limit, tick))
        throw CException("Waited %.1f seconds in vain", limit);
}

void MiniGamePlayer::WaitUntilOpen()
{
    WaitUntil([this] { return IsRunning() && Game().IsPlaying(); });
}

} // namespace Testing
