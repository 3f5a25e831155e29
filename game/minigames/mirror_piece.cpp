#include "game/minigames/mirror_piece.h"

#include "engine/core/color.h"
#include "engine/core/float_to_int.h"
#include "engine/graphics/draw_list.h"
#include "game/minigames/piece_drag.h"
#include "game/minigames/piece_drawing.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

#include <cmath>
#include <numbers>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

/// Pixels.
constexpr float kSnapDistance = 10;
/// Seconds.
constexpr float kGlowTime = 1;
/// Seconds from the fit to the height of the outline's flash.
constexpr float kFlashRise = 0.5f;

// A mark whose shard is not in it keeps its gold outline, drawn over every shard, so that a shard lying a few pixels
// off shows the outline across its glass. At the fit the outline flares and then goes out for good.
constexpr float kOpenMarkLevel = 0.55f;
// A loose shard lies on the glass, not in it: it casts a short shadow down and to the right, which a fitted one never
// does.
constexpr CPoint kLooseShadowOffset{3, 4};
constexpr uint32_t kLooseShadow = PackRGBA(0, 0, 0, 180);
// Over the mirror a loose shard lies among the fitted ones, and its shadow falls mostly on them, so it also keeps a
// dark rim, its own edge drawn thick, wherever it lies. A fitted shard has none.
constexpr uint32_t kLooseRim = PackRGBA(25, 10, 35, 230);
constexpr CVector2 kLooseRimSpread[] = {{-1.5f, -1.5f}, {1.5f, 1.5f}, {-1.5f, 1.5f}, {1.5f, -1.5f}};

// A loose shard is a little duller than the glass in the frame, so that one put down near its mark but not on it
// does not pass for placed; a miss flushes it red first.
constexpr uint32_t kLoose = PackRGBA(195, 195, 222, 255);
// A shard in the hand is lifted off the board at once, before the pointer moves: it casts a shadow down and to the
// right, and its glass lights up.
constexpr CPoint kHeldShadowOffset{6, 8};
constexpr uint32_t kHeldShadow = PackRGBA(0, 0, 0, 120);
constexpr float kHeldGlow = 0.3f;
// The shard in the hand also carries the light of its own edge, the outline that flares at a fit, so that it is
// told from the shards lying on the board at a glance.
constexpr float kHeldEdge = 1;
// While the shard in the hand is near enough to snap in, its mark's outline is lit to the full, so that the player
// sees that the click will fit before making it. It turns green and glows, for the held shard's own edge lies a few
// pixels off it in the same gold.
constexpr float kInReachLevel = 1;
// A shard carried in steps, by a mouse that jumps or in long frames, seldom comes to rest that near. From this far off,
// its own mark's outline answers in amber, and brightens as the shard nears.
constexpr float kWarmDistance = 80;
// A shard put down this near its mark, but not near enough to snap in, was nearly right: its mark's outline pulses
// twice, to show where it was meant to go.
constexpr float kNearDistance = 25;
constexpr float kNearTime = 1.2f;
constexpr int kNearPulses = 2;
// Called out, a loose shard is marked as a thing to lift: its own edge lights up over the dark rim and its glass glows,
// throbbing from their full light to a share of it and back, once in this time. A dark rim alone read as one more
// shadowed wedge among the fitted shards.
constexpr float kCallPeriod = 0.9f;
constexpr float kCallFaintest = 0.2f;
constexpr float kCalledOutGlow = 0.45f;

/// From 1 down to the faintest and back, once a period.
float Throb(float timer)
{
    const float wave = 0.5f + 0.5f * std::cos(timer / kCallPeriod * 2 * std::numbers::pi_v<float>);
    return kCallFaintest + (1 - kCallFaintest) * wave;
}

/// From `from` at 0 to `to` at 1, channel by channel.
uint32_t Mix(uint32_t from, uint32_t to, float share)
{
    const auto channel = [&](uint8_t (*of)(uint32_t)) {
        return FloatToInt<uint8_t>(static_cast<float>(of(from)) + (static_cast<float>(of(to)) - of(from)) * share);
    };
    return PackRGBA(channel(RedOf), channel(GreenOf), channel(BlueOf), channel(AlphaOf));
}

} // namespace

CMirrorPiece::CMirrorPiece(CPlaceObjectNode& object, CPlaceObjectNode* stroke)
    : m_object(&object), m_stroke(stroke), m_shape(object),
      m_home(CPoint::FromVector2(object.GetTransform().position.XY()) - GetSize() / 2)
{
    position = m_home;
}

bool CMirrorPiece::IsInReach() const
{
    return !m_placed && IsWithinSnapDistance(position, m_home, kSnapDistance);
}

float CMirrorPiece::GetWarmth() const
{
    if (!m_held || m_placed)
        return 0;
    // Within the near-miss distance a drop pulses its mark as nearly right, so the amber says so too, though the mark
    // of a neighbour lies nearer still.
    if (m_nearAnothersMark && !IsWithinSnapDistance(position, m_home, kNearDistance))
        return 0;
    return ReachGlow::At((position - m_home).ToVector2().Length(), kSnapDistance, kWarmDistance).warmth;
}

bool CMirrorPiece::Drop(bool shownFitting)
{
    m_held = false;
    // A green shown a moment ago is kept only for a hand that drifted on a little, not for one that carried it away.
    if (!IsInReach() && !(shownFitting && IsWithinSnapDistance(position, m_home, kNearDistance)))
    {
        m_miss.Start();
        if (IsWithinSnapDistance(position, m_home, kNearDistance))
            m_nearTimer = kNearTime;
        return false;
    }
    m_placed = true;
    position = m_home;
    m_glowing = true;
    m_glowTimer = 0;
    m_flash.Start();
    return true;
}

void CMirrorPiece::GlideHome(float progress)
{
    const auto distance = [&] { return (m_home - position).ToVector2().Length(); };
    if (!m_slideDistance)
        m_slideDistance = distance();
    position = progress < 1 ? GlideTowards(position, m_home, progress) : m_home;
    m_looseLook = *m_slideDistance > 0 ? std::min(1.0f, distance() / *m_slideDistance) : 0;
}

void CMirrorPiece::Step(const CRefPointer<CTimeNode>& timeline, double step)
{
    m_flash.Step(timeline);
    m_hover.Step(highlighted, step);
    m_miss.Step(step);
    m_nearTimer = std::max(0.0f, m_nearTimer - static_cast<float>(step));
    m_callTimer = m_calledOut ? m_callTimer + static_cast<float>(step) : 0;
    if (!m_glowing)
        return;
    m_glowTimer += static_cast<float>(step);
    m_glowing = m_glowTimer <= kGlowTime;
}

void CMirrorPiece::Draw(CDrawList& list, float glowAmplitude, bool held) const
{
    const CPlaceSpriteNode* drawable = AsDrawableSprite(*m_object);
    if (!drawable || m_shape.GetRect().IsEmpty())
        return;
    const CDrawParams& sprite = *drawable->GetDrawParams();
    const float loose = GetLooseLook();
    if (held)
        list.DrawAtColoredEx(sprite, position + kHeldShadowOffset, kHeldShadow, DrawFlag::Smooth);
    else if (loose > 0)
        list.DrawAtColoredEx(sprite, position + kLooseShadowOffset,
                             WithAlpha(kLooseShadow, FloatToInt<uint8_t>(AlphaOf(kLooseShadow) * loose)),
                             DrawFlag::Smooth);
    const uint32_t tint =
        held ? kPackedWhite : Mix(kPackedWhite, Mix(kLoose, MissFlush::GetRed(), m_miss.GetLevel()), loose);
    list.DrawAtColoredEx(sprite, position, ModulateColor(m_hover.GetColor(), tint), DrawFlag::Smooth);
    list.Flush();
    if (held)
    {
        list.DrawAtColoredEx(sprite, position, PackedWhiteWithAlpha(kHeldGlow), DrawFlag::Smooth | DrawFlag::AddAlpha);
        if (m_stroke)
        {
            const CPoint lift = position - m_home;
            m_stroke->Draw(list, static_cast<float>(lift.x), static_cast<float>(lift.y), false, kHeldEdge);
        }
        list.Flush();
    }
    else if (loose > 0 && m_stroke)
    {
        const CVector2 lift = (position - m_home).ToVector2();
        if (const CPlaceSpriteNode* edge = AsDrawableSprite(*m_stroke))
        {
            const uint32_t rim = WithAlpha(kLooseRim, FloatToInt<uint8_t>(AlphaOf(kLooseRim) * loose));
            for (const CVector2 spread : kLooseRimSpread)
                list.Draw(PieceAt(*edge, m_stroke->GetCenter() + lift + spread).Colored(rim));
            list.Flush();
        }
        if (m_calledOut)
        {
            const float call = Throb(m_callTimer) * loose;
            list.DrawAtColoredEx(sprite, position, PackedWhiteWithAlpha(kCalledOutGlow * call),
                                 DrawFlag::Smooth | DrawFlag::AddAlpha);
            m_stroke->Draw(list, lift.x, lift.y, false, call);
            list.Flush();
        }
    }
    if (!m_glowing)
        return;
    const float glow = 2 * std::min(m_glowTimer, kGlowTime - m_glowTimer) / kGlowTime;
    list.DrawAtColoredEx(sprite, position, PackedWhiteWithAlpha(glowAmplitude * glow),
                         DrawFlag::Smooth | DrawFlag::AddAlpha);
    list.Flush();
}

float CMirrorPiece::GetOutlineLevel() const
{
    if (!m_placed)
    {
        if (IsFittingInHand())
            return kInReachLevel;
        const float warm = kOpenMarkLevel + (1 - kOpenMarkLevel) * GetWarmth();
        if (m_nearTimer <= 0)
            return warm * m_looseLook;
        // Like the rest of the loose look, the pulse fades as a slide after a skip brings the shard home.
        const float phase = (kNearTime - m_nearTimer) / kNearTime * kNearPulses;
        const float pulse = 0.5f - 0.5f * std::cos(phase * 2 * std::numbers::pi_v<float>);
        return std::max(warm, kOpenMarkLevel + (1 - kOpenMarkLevel) * pulse) * m_looseLook;
    }
    // The flash rises from nothing; the outline stays lit until the flash passes it.
    return m_glowTimer < kFlashRise ? std::max(kOpenMarkLevel, m_flash.GetLevel()) : m_flash.GetLevel();
}

void CMirrorPiece::DrawFlash() const
{
    if (!m_stroke)
        return;
    const CPlaceSpriteNode* outline = AsDrawableSprite(*m_stroke);
    const ReachGlow reach{IsFittingInHand() ? 1 : GetWarmth(), IsFittingInHand()};
    if (!outline || !reach.IsShowing())
        return m_stroke->DrawDirect(0, 0, false, GetOutlineLevel());
    CDrawList list(m_stroke->GetPlaceFile().GetGraphics());
    reach.Draw(list, PieceAt(*outline, m_stroke->GetCenter()), GetOutlineLevel());
    list.Flush();
}
