#pragma once

#include "engine/core/string.h"

#include <optional>

class CGamePlayerProfile;
class CPartMainMenu;

/// What plays when the menu follows a completed chapter: the view closes in, the chapter's pieces fly into the
/// picture, the view draws back and the chapter is marked. After the last chapter the menu then fades to the ending.
class CompletionSequence
{
public:
    explicit CompletionSequence(CPartMainMenu& menu) : m_menu(menu) {}

    void Start();
    bool IsRunning() const { return m_running; }
    /// Waits while the screen fades.
    void Update(CGamePlayerProfile& profile);
    /// The flying pieces, under the menu's view transform.
    void Draw() const;

private:
    enum class Phase
    {
        ZoomIn,
        InsertPieces,
        ZoomOut,
        MarkComplete,
        ChainsOff,
    };

    /// Returns the name of the scene that the phase waits for.
    Engine::CString StartPhase();
    Engine::CString InsertPieces(int32_t position) const;
    void FinishPhase(CGamePlayerProfile& profile);
    void Advance(Phase phase);

    CPartMainMenu& m_menu;
    bool m_running = false;
    Phase m_phase = Phase::ZoomIn;
    /// Set once the phase has started.
    std::optional<Engine::CString> m_awaitedScene;
};
