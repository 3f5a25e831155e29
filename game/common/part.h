#pragma once

#include "game/common/game_services.h"
#include "game/common/timeline.h"

/// One full-screen state of the game, or a mini-game over the chapter. The application calls `Start` once, then in
/// every frame `Update`, `Step` for each step of the tick, and `Draw`. A screen that is done sets a result of its own,
/// which the application reads right after `Update`. Times are in seconds.
class CPart : public Engine::CReferenced
{
public:
    explicit CPart(IGameServices& app) : m_app(app) {}

    /// Loads what the screen needs.
    virtual void Start() = 0;
    /// The display mode or the size of the logical screen has changed.
    virtual void Relayout() {}
    /// Once per frame, with all the time that has passed.
    virtual void Update(double /*time*/, double /*dt*/) {}
    virtual void Step(double /*time*/, double /*dt*/) {}
    virtual void Draw() = 0;

    IGameServices& GetApp() const { return m_app; }
    /// Null when the screen has no resource set.
    const Engine::CRefPointer<Engine::CReferenced>& GetResources() const { return m_resources; }
    const Engine::CRefPointer<Engine::Sound::CSoundPart>& GetSoundPart() const { return m_soundPart; }
    /// Hands the sound part over, so that the sounds which the next screen shares stay loaded through the switch.
    Engine::CRefPointer<Engine::Sound::CSoundPart> ReleaseSoundPart() { return std::move(m_soundPart); }
    /// The root of the screen's tweens; null until the screen has made it.
    const Engine::CRefPointer<CTimeNode>& GetTimeline() const { return m_timeline; }

protected:
    /// Makes the root at its first call, starting at `time`.
    void AdvanceTimeline(double time, double dt);

    IGameServices& m_app;
    Engine::CRefPointer<Engine::CReferenced> m_resources;
    Engine::CRefPointer<Engine::Sound::CSoundPart> m_soundPart;
    Engine::CRefPointer<CTimeNode> m_timeline;
};
