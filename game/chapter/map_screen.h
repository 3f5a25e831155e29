#pragma once

#include "game/chapter/chapter_component.h"

#include <memory>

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
    void SetOpen(bool open) { m_open = open; }
    /// A location has been chosen and the map is fading out.
    bool IsClosing() const;
    /// How much of the location the map covers; 1 when it has no fade.
    float GetFade() const;
    /// Stops the map's scenes and forgets the state of its entries.
    void Reset();

    void StepMap(StepState& state);
    /// Once a frame while open.
    void UpdateScenes(double step);
    void Draw();

private:
    void GoToChosenLocation(const StepState& state);

    std::unique_ptr<CChapterMap> m_map;
    bool m_open = false;
};
