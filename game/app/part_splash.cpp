#include "game/app/part_splash.h"

#include "engine/core/timer.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file_manager.h"
#include "game/app/blank_screen.h"
#include "game/common/game_cursor.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
/// A frame's opacity at each whole second of its showing.
constexpr float kOpacities[] = {0.0f, 1.0f, 1.0f, 0.0f};
constexpr int kSecondsPerFrame = std::size(kOpacities) - 1;
} // namespace

CPartSplash::CPartSplash(IGameServices& app, CPoint largestScreen) : CPart(app), m_largestScreen(largestScreen) {}
CPartSplash::~CPartSplash() = default;

void CPartSplash::Start()
{
    const ClockPause loading;
    m_spriteHolder = MakeRef<SprResourceHolder>(m_app.GetGraphics());
    m_sprite = &m_spriteHolder->Load("spr/splash.spr")->GetAnimSprite("splash");
    m_app.RunLoadingJob(true);
}

void CPartSplash::BuildFades()
{
    for (int frame = 0; frame < m_sprite->GetFrameCount(); ++frame)
    {
        const int start = frame * kSecondsPerFrame;
        const auto& group = m_groups.emplace_back(MakeRef<CTimeGroup>(m_timeline, start));
        group->Update(m_timeline->GetCurrentTime(), m_timeline->GetLastStep());
        for (int second = 0; second < kSecondsPerFrame; ++second)
            m_tweens.push_back(MakeTween(group, kOpacities[second], kOpacities[second + 1], start + second, 1, 1, 1));
    }
}

void CPartSplash::Update(double time, double dt)
{
    if (!m_timeline)
    {
        m_app.GetGraphics().SetCursorMode(CursorId::Hidden);
        AdvanceTimeline(time, dt);
        BuildFades();
    }
    AdvanceTimeline(time, dt);

    for (int frame = 0; frame < std::ssize(m_groups); ++frame)
        if (m_groups[frame]->IsRunning())
        {
            m_frame = frame;
            m_opacity = m_groups[frame]->GetCurrentTween()->GetValue();
        }

    m_done = m_groups.empty() || m_groups.back()->IsFinished();
    if (m_done)
        m_app.GetGraphics().SetCursorMode(GameCursor::Arrow);
}

float CPartSplash::GetScale(CPoint frameSize) const
{
    const CGraphics& graphics = m_app.GetGraphics();
    if (frameSize == m_largestScreen || graphics.IsSoftwareRenderer())
        return 1.0f;
    const CVector2 screen = graphics.GetSize().ToVector2();
    const CVector2 frame = frameSize.ToVector2();
    return std::min(screen.x / frame.x, screen.y / frame.y);
}

void CPartSplash::Draw()
{
    CGraphics& graphics = m_app.GetGraphics();
    ClearToBlack(graphics);
    if (m_groups.empty())
        return;

    const float scale = GetScale(m_sprite->GetFrameSize(m_frame));
    const CVector2 center = graphics.GetSize().ToVector2() / 2;
    m_sprite->DrawNow(m_sprite->At(center).WithFrame(m_frame).Centered().Scaled(scale, scale).Smooth());
    m_app.FadeToBlack(1.0f - m_opacity);
}
