#pragma once

#include "engine/core/color.h"
#include "game/common/timeline.h"

#include <cstdint>

/// The green of a piece that fits: of the outline that a fit lights, and of a move that puts a piece in its place.
inline constexpr uint32_t kFitGreen = Engine::PackRGBA(70, 255, 110, 255);
/// The red of a miss: of a piece let go where it does not belong, and of a move that takes one from its place.
inline constexpr uint32_t kMissRed = Engine::PackRGBA(255, 90, 100, 255);

/// What a move tells the player of one piece that it moved.
enum class MoveAnswer
{
    /// A step on the way: the piece was not in its place, and is not now.
    None,
    /// The move has put it in its place.
    Right,
    /// The move has taken it from its place.
    Wrong,
};

/// Right if the piece is in its place now, wrong if it was before the move, nothing otherwise.
constexpr MoveAnswer AnswerToMove(bool wasInPlace, bool isInPlace)
{
    if (isInPlace)
        return MoveAnswer::Right;
    return wasInPlace ? MoveAnswer::Wrong : MoveAnswer::None;
}

/// The light that lifts a piece, or its outline, for a second when it finds its place.
class JoinFlash
{
public:
    /// It rises from `from`, a glow that was showing already, so that the flash never dims it first.
    void Start(float from = 0)
    {
        m_pending = true;
        m_from = from;
    }
    /// Out at once.
    void Stop();
    void Step(const Engine::CRefPointer<CTimeNode>& timeline);
    /// From 0 to 1.
    float GetLevel() const { return m_level; }

private:
    float m_level = 0;
    TweenRef m_tween;
    bool m_pending = false;
    float m_from = 0;
};

/// The red that a piece flushes when it is let go where it does not belong; it fades out in 0.8 s.
class MissFlush
{
public:
    void Start() { m_seconds = kSeconds; }
    /// Gone at once.
    void Stop() { m_seconds = 0; }
    void Step(double step);
    bool IsShowing() const { return m_seconds > 0; }
    /// 1 as the flush starts, 0 once it has faded.
    float GetLevel() const { return m_seconds / kSeconds; }
    /// The tint of a piece at the flush's level: white once it has faded.
    uint32_t GetTint() const;
    /// The red light to add over a piece of dark art, where the tint alone would only darken it: a deep blue or violet
    /// has little red to keep. Transparent once the flush has faded.
    uint32_t GetGlow() const;
    /// The red at the height of the flush.
    static uint32_t GetRed() { return kMissRed; }

private:
    static constexpr float kSeconds = 0.8f;
    float m_seconds = 0;
};

/// A piece's answer to the last move that moved it: the light of a right one or the red of a wrong one, never both,
/// for the later answer replaces the earlier. A step on the way leaves the answer that shows.
class PieceAnswer
{
public:
    void Show(MoveAnswer answer);
    /// `step` seconds on.
    void Step(const Engine::CRefPointer<CTimeNode>& timeline, double step);
    const JoinFlash& GetLight() const { return m_light; }
    const MissFlush& GetMiss() const { return m_miss; }
    bool IsShowing() const { return m_light.GetLevel() > 0 || m_miss.IsShowing(); }
    /// An outline that answers in colour: white turning to the fit's green or to the miss's red, and at least as
    /// opaque as the answer is strong over its own `alpha`.
    uint32_t GetOutlineColor(float alpha) const;

private:
    JoinFlash m_light;
    MissFlush m_miss;
};
