#pragma once

#include "engine/controls/base_control.h"

namespace Engine::Controls
{

/// A black layer over the whole desktop whose opacity runs between two values.
class CScreenFadeControl : public CBaseControl
{
public:
    enum class Command
    {
        None = 0,
        FadeIn = 1,  ///< Run towards the amount 0.
        FadeOut = 2, ///< Run towards the amount 1.
        Stop = 3,
    };

    /// Takes effect at the next update; a later command replaces an earlier one.
    void SetCommand(Command command) { m_pendingCommand = command; }
    bool IsRunning() const { return m_running; }
    /// 0 is faded in, 1 faded out.
    double GetAmount() const { return m_amount; }
    /// Fired when a run reaches its end, not when it is stopped.
    CEvent& GetEndEvent() { return m_endEvent; }

    void Draw(CControlsDrawContext& context) override;

protected:
    /// Reads the fade's own properties only; the style stays that of the class.
    void LoadProperties() override;
    void OnUpdate(double time, double step) override;
    /// Shapes the amount before it becomes an opacity.
    virtual float Ease(float amount) const;

private:
    void TakeCommand();

    double m_amount = 0.0;
    float m_duration = 0.5f;
    float m_fadeOutAlpha = 1.0f;
    float m_fadeInAlpha = 0.0f;
    bool m_rising = false;
    Command m_pendingCommand = Command::None;
    bool m_running = false;
    CEvent m_endEvent;
};

} // namespace Engine::Controls
