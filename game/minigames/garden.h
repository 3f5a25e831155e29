#pragma once

#include "game/minigames/garden_item.h"
#include "game/minigames/mini_game_base.h"

#include <memory>

/// Collect the things in a garden, one kind at a time as the panel asks for them. Each group of the layers "parts"
/// and "butterfly" is a kind.
class CMiniGameGarden final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;
    using Items = std::vector<std::unique_ptr<CGardenObject>>;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    /// The parts, then the butterflies.
    const Items& GetItems() const { return m_items; }
    int GetWantedGroup() const { return m_wanted->GetGroup(); }
    /// The number beside the panel's picture: how many of its kind are still to click; none is shown at 0.
    int GetPanelCount() const;

private:
    void LoadItems();
    void LoadFlightPath();
    void ShuffleOrder();
    /// Those of the kind still to click.
    int CountLeft(int group) const;
    /// The kinds of the whole garden, and those of which everything has been clicked.
    int CountKinds() const;
    int CountKindsGathered() const;

    /// Whether one was sent off.
    bool ScareButterfliesAt(Engine::CVector2 point, int sparedGroup);
    void OnObjectCollected(int group);
    void DrawPanel() const;
    /// Those on their way to the panel, or all the others.
    void DrawItems(bool collected) const;

    Items m_items;
    /// The next kind is that of the first item in this order that is still to click.
    std::vector<const CGardenObject*> m_order;
    /// The item that the panel shows.
    const CGardenObject* m_wanted = nullptr;
    GardenGrounds m_grounds;
    Engine::CRect m_workspace;
    Engine::CRefPointer<Particles::CGlimFile> m_effects;
};
