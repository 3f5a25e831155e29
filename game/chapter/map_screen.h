#pragma once

#include "engine/geometry/vector.h"
#include "game/chapter/chapter_component.h"

#include <memory>
#include <optional>

struct StepState;

/// The chapter while its map is up in place of the location.
class CMapScreen : public CChapterComponent
{
public:
    explicit CMapScreen(CPartGame& game);
    ~CMapScreen();

    void Load();
    CChapterMap& GetMap() const { return *m_map; }

    bool IsOpen() const { return m_open; }
    void SetOpen(bool open);
    /// A location has been chosen and the map is fading out.
    bool IsClosing() const;
    /// How much of the location the map covers; 1 when it has no fade.
    float GetFade() const;
    /// Stops the map's scenes and forgets the state of its entries.
    void Reset();

    void StepMap(StepState& state);
    /// The map takes no press while it fades out, though the room shows through it already. Once it has closed, the
    /// last such press comes to the room, where it was made, in each step up to the end of that frame; true in them.
    bool HandOverRefusedPress(StepState& state);
    /// A screen that takes the chapter's place, as a mini-game does, takes the press with it.
    void ForgetRefusedPress() { m_refusedPress.reset(); }
    /// Once a frame while open.
    void UpdateScenes(double step);
    void Draw();

private:
    struct RefusedPress
    {
        /// On the screen.
        Engine::CVector2 point;
        bool right = false;
    };

    void GoToChosenLocation(const StepState& state);
    void KeepRefusedPress(const StepState& state);

    std::unique_ptr<CChapterMap> m_map;
    bool m_open = false;
    std::optional<RefusedPress> m_refusedPress;
};
