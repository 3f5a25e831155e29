#pragma once

#include "engine/core/color.h"
#include "engine/geometry/polygon.h"
#include "game/common/move_answer.h"
#include "game/common/timeline.h"

#include <optional>

namespace Engine::Graphics
{
class CDrawList;
}

class CPlaceObjectNode;

/// Something on the painter's table, or a field of the symbol being painted. It fades from colour to colour.
class CPaintingPart
{
public:
    enum class Kind
    {
        Other,
        Glass,
        Palette,
        Pot,
        Symbol,
        Drop,
    };

    static constexpr int kNoColor = -1;
    /// The colour index of what has not been painted.
    static constexpr int kBlank = 1;

    CPaintingPart(CPlaceObjectNode& object, Kind kind, int colorIndex = kNoColor, int target = kNoColor);

    Kind kind;
    int colorIndex;

    bool Contains(Engine::CPoint point) const;
    bool HasTargetColor() const { return colorIndex == m_target; }
    bool IsFading() const { return static_cast<bool>(m_fadeTween); }
    uint32_t GetColor() const { return m_color; }

    /// From the colour that is shown, part of the way through a fade too. A field of the symbol that is given a colour
    /// which it does not want shows it a moment, and then the paint runs off and leaves it bare again.
    void FadeTo(uint32_t color, int index, double time);
    /// A stroke of the brush on a field of the symbol. A miss flushes the field red as it lands: a colour that the
    /// field does not want, or a bare brush that wipes off the one it does. A bare brush elsewhere only wipes. True for
    /// a miss.
    bool Paint(uint32_t color, int index, double time);
    void Update(double time, double step);
    void Draw(float alpha, Engine::Graphics::CDrawList& list);

private:
    CPlaceObjectNode* m_object;
    Engine::CRect m_rect;
    Engine::CPolygon m_outline;
    int m_target;

    uint32_t m_color = Engine::kPackedWhite;
    uint32_t m_previousColor = Engine::kPackedWhite;
    float m_fade = 1;
    TweenRef m_fadeTween;
    /// When a wrong colour, fully shown, begins to run off.
    std::optional<double> m_runOffTime;
    MissFlush m_miss;
};
