#pragma once

#include "game/minigames/mini_game_base.h"
#include "game/minigames/piece_drag.h"
#include "game/minigames/spider_web.h"

class CPlaceSpriteNode;

/// Webs to untangle, one after another. One click takes a spider and a second one puts it down, and a spider dragged
/// with the button held is put down where the button comes up; a web is done when no two of its threads cross.
class CMiniGameSpiders final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    const SpiderWeb& GetWeb() const { return m_stages.at(m_stage); }
    bool IsChangingStage() const { return m_change != Change::None; }
    bool IsHoldingSpider() const { return m_drag.IsHolding(); }

private:
    /// The phases between two stages, in their order.
    enum class Change
    {
        None,
        PraiseIn,
        FadeOut,
        FadeIn,
    };

    void SpawnAppearEffects();
    void StartChange(Change change);
    void StepChange();
    void StartStage();
    /// Once it has faded in, in a tick's last step: from the next tick on it takes presses.
    void BeginStage();

    void PickSpider();
    void DropSpider();
    /// Where the held spider would be if no other were in its way.
    Engine::CPoint GetHeldPosition() const;
    /// True while threads still cross.
    bool MoveHeldSpider();

    void DrawWeb(bool held) const;
    void DrawThread(Engine::CPoint from, Engine::CPoint to, bool crossing) const;
    void DrawPraise(float alpha) const;

    std::vector<SpiderWeb> m_stages;
    size_t m_stage = 0;
    const CPlaceSpriteNode* m_line = nullptr;
    Engine::CRect m_clip;
    Engine::CRefPointer<Particles::CGlimFile> m_effects;

    bool m_appeared = false;
    PieceDrag m_drag;
    Change m_change = Change::None;
    TweenRef m_changeTween;
    /// The line's words for the first web; a later one says how many spiders it has until one is lifted.
    Engine::CString m_goalWords;
};
