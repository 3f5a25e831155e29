#pragma once

#include "game/app/credits_scroller.h"
#include "game/common/part.h"

/// The credits, with their music. They cannot be skipped.
class CPartScroller final : public CPart
{
public:
    explicit CPartScroller(IGameServices& app) : CPart(app), m_scroller(app) {}

    void Start() override;
    void Update(double /*time*/, double dt) override { m_scroller.Update(dt); }
    void Draw() override;
    bool IsDone() const { return m_scroller.IsDone(); }

private:
    CreditsScroller m_scroller;
};
