#pragma once

#include "game/common/puzzle_button.h"

/// A button that runs through its frames instead of fading between them.
class CPuzzleAnimatedButton : public CPuzzleButton
{
public:
    float GetFramePosition() const { return m_position; }
    void SetFramesPerSecond(float rate) { m_framesPerSecond = rate; }
    /// Back to the first frame, as if it had just been let go.
    void RestartReleased()
    {
        m_position = 0;
        m_phase = Phase::Release;
    }

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    void LoadProperties() override;
    void OnUpdate(double time, double step) override;

private:
    /// The values of the property "animation_type".
    enum Type : int32_t
    {
        ToAndFro = 0,
        Loop = 1,
        HoverAndPush = 2,
    };

    enum class Phase
    {
        Push,
        Release,
        HoverIn,
        HoverOut,
    };

    struct Range
    {
        float from = 0;
        float to = 0;
    };

    void UpdateLoop(float advance, float frames, bool hovered);
    void UpdatePhases(float advance, bool hovered, bool pressed);
    void MoveWithin(const Range& range, float distance);

    int32_t m_type = ToAndFro;
    float m_framesPerSecond = 20.0f;
    Range m_pushed;
    Range m_hovered;
    float m_position = 0;
    bool m_looping = false;
    Phase m_phase = Phase::HoverOut;
};
