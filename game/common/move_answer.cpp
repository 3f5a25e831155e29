#include "game/common/move_answer.h"

#include "engine/core/float_to_int.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace
{

/// Seconds for each half of a flash.
constexpr double kFlashTime = 0.5;
/// How strongly the red is added over dark art at the height of a flush, from 0 to 1: enough to read as red on the
/// night's blues, short of washing a light piece pink.
constexpr float kDarkArtGlow = 0.5f;

uint32_t Mix(uint32_t from, uint32_t to, float share)
{
    const auto channel = [&](uint8_t (*of)(uint32_t)) {
        return FloatToInt<uint8_t>(static_cast<float>(of(from)) +
                                   (static_cast<float>(of(to)) - static_cast<float>(of(from))) * share);
    };
    return PackRGBA(channel(RedOf), channel(GreenOf), channel(BlueOf), channel(AlphaOf));
}

} // namespace

void JoinFlash::Stop()
{
    m_pending = false;
    m_tween.Reset();
    m_level = 0;
}

void JoinFlash::Step(const CRefPointer<CTimeNode>& timeline)
{
    if (m_pending && !m_tween)
        m_tween = MakeTween(timeline, m_from, 1, 0, kFlashTime, 1, 0);
    if (!m_tween)
        return;
    m_level = m_tween->GetValue();
    if (!m_tween->IsFinished())
        return;
    m_tween.Reset();
    if (std::exchange(m_pending, false))
        m_tween = MakeTween(timeline, 1, 0, 0, kFlashTime, 0, 1);
}

void MissFlush::Step(double step)
{
    m_seconds = std::max(0.0f, m_seconds - static_cast<float>(step));
}

uint32_t MissFlush::GetTint() const
{
    return Mix(kPackedWhite, kMissRed, GetLevel());
}

uint32_t MissFlush::GetGlow() const
{
    return WithAlpha(kMissRed, ChannelToByte(kDarkArtGlow * GetLevel()));
}

void PieceAnswer::Show(MoveAnswer answer)
{
    switch (answer)
    {
    case MoveAnswer::None:
        break;
    case MoveAnswer::Right:
        m_miss.Stop();
        m_light.Stop();
        m_light.Start();
        break;
    case MoveAnswer::Wrong:
        m_light.Stop();
        m_miss.Start();
        break;
    }
}

void PieceAnswer::Step(const CRefPointer<CTimeNode>& timeline, double step)
{
    m_light.Step(timeline);
    m_miss.Step(step);
}

uint32_t PieceAnswer::GetOutlineColor(float alpha) const
{
    const bool wrong = m_miss.IsShowing();
    const float level = wrong ? m_miss.GetLevel() : m_light.GetLevel();
    const uint32_t color = Mix(kPackedWhite, wrong ? kMissRed : kFitGreen, level);
    return WithAlpha(color, ChannelToByte(std::max(alpha, level)));
}
