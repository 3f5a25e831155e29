#pragma once

#include "game/minigames/hit_shape.h"
#include "game/minigames/piece_effects.h"

#include <limits>

class CPlaceObjectNode;
class PlaceChecks;

namespace Engine::Graphics
{
class CDrawList;
}

/// A lamp of the memory game, with the cord that shows the cursor and whether a click was right. Times are in seconds.
class CMemoryLamp
{
public:
    using Timeline = Engine::CRefPointer<CTimeNode>;

    enum class Flash
    {
        None,
        Correct,
        Error,
    };

    /// The lamp of that position in the layer "Objects". `playSpeed` is the length of each phase of a played note.
    CMemoryLamp(const PlaceChecks& place, int index, float playSpeed);

    bool Contains(Engine::CPoint point) const { return m_shape.Contains(point); }
    Engine::CPoint GetLampPosition() const;
    float GetLight() const { return m_light.Get(); }
    /// Of the cord, from 0 to 1.
    float GetCordLevel() const { return m_highlight.Get(); }

    /// Waits, lights up and dims again. `late` is how long ago it was due to begin: its wait is that much shorter.
    void Play(float late = 0);
    bool IsPlaying() const { return m_phase != Phase::Dark; }
    /// When its light reaches, or last reached, full or dark, in the time of the timeline, however long the frames.
    double GetLightChange() const { return m_lightChange; }
    /// A cord at rest at the other end follows, and none while it flashes. One still coming up turns back at once
    /// when asked to go dark: the pointer has left it.
    void SetHighlight(const Timeline& timeline, bool on, double duration);
    /// A right pull's green comes up; a wrong one's red shows at once, so that the two differ from their first frame,
    /// also on a rope that still shows the green of the pull before.
    void StartFlash(const Timeline& timeline, Flash flash);
    /// When the last pull's flash is over, in the time of the timeline, however long the frames; before any pull, the
    /// lowest time there is.
    double GetFlashEnd() const { return m_flashEnd; }

    /// True at the moment of full light, when the note is due.
    bool Step(const Timeline& timeline);
    void Draw(Engine::Graphics::CDrawList& list) const;

private:
    enum class Phase
    {
        Dark,
        Lighting,
        Dimming,
    };

    void StepHighlight(const Timeline& timeline);
    bool HasAllSprites() const;

    CPlaceObjectNode* m_base;
    CPlaceObjectNode* m_glow;
    CPlaceObjectNode* m_lamp;
    /// By Flash.
    std::array<CPlaceObjectNode*, 3> m_cords;
    HitShape m_shape;
    float m_playSpeed;

    Phase m_phase = Phase::Dark;
    Flash m_flash = Flash::None;
    /// Both run linearly and are eased when drawn.
    TweenedValue m_light;
    TweenedValue m_highlight;
    /// Before the next tween starts.
    float m_delay = 0;
    double m_flashEnd = std::numeric_limits<double>::lowest();
    double m_lightChange = 0;
};
