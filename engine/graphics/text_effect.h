#pragma once

#include "engine/graphics/text_object.h"

namespace Engine::Graphics
{

/// Animates the kept glyphs of a text object one after another. Each frame: lay the text out afresh, `Apply`, draw.
/// On its own it drops the letters in with a bounce; other effects override the per-glyph operations.
class TextEffect
{
public:
    using Vector = Geometry::CVector2;

    virtual ~TextEffect() = default;

    /// Seconds from one glyph's start to the next one's, and seconds that each takes.
    float delay = 0.05f;
    float duration = 0.4f;
    double time = 0;
    /// Set by `Apply` once the last glyph has ended.
    bool finished = false;
    bool reversed = false;
    /// Takes the glyphs in an order fixed by the seed.
    bool shuffle = false;
    std::uint32_t shuffleSeed = 0;

    virtual void Apply(std::vector<TextGlyph>& glyphs);
    /// Seconds from the start until the last of so many glyphs has ended.
    double Length(std::size_t glyphs) const;
    virtual void Advance(double step) { time += step; }

    /// Grows from 0, overshoots and settles at 1.
    static Vector PopScale(float progress);
    /// Fades in from clear.
    static float FadingAlpha(float progress) { return progress; }
    /// Unwinds from `halfTurns` half turns to upright.
    static float SpinAngle(float progress, float halfTurns);
    /// The height of a ball that loses all but `damping` of it with each bounce.
    static float BounceHeight(float progress, float amplitude = 100, float base = 0, float damping = 0.2f,
                              float rate = 5, float phase = 1);

protected:
    // The progress runs from 0 to 1.
    virtual void BeginGlyph(int /*index*/) {}
    virtual Vector Scale(float /*progress*/, int /*index*/) { return {1, 1}; }
    virtual float Alpha(float /*progress*/, int /*index*/) { return 1; }
    virtual float Angle(float /*progress*/, int /*index*/) { return 0; }
    virtual Vector Offset(Vector position, float progress, int index);
    virtual Vector PivotAfter(Vector relativePivot, float /*progress*/, int /*index*/) { return relativePivot; }
    virtual Vector PivotBefore(Vector pivot, float /*progress*/, int /*index*/) { return pivot; }

private:
    void Animate(TextGlyph& glyph, float progress, int index);
};

/// Scales freshly laid out glyphs about a point and leaves them ready to draw.
struct TextZoom
{
    Geometry::CVector2 center{0, 0};
    float factor = 1;

    void Apply(std::vector<TextGlyph>& glyphs) const;
};

} // namespace Engine::Graphics
