#pragma once

#include "game/minigames/hit_shape.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/piece_drag.h"

/// A heap of things is dragged aside until the one that the starter's string names can be grabbed, which wins at once,
/// with the caption that every game shows before its frame closes. The key is taken as it is grabbed: it goes in its
/// burst, and its place stays empty until the frame has gone.
///
/// Its burst is the effect "key" of the chapter's "minigame-hole.glim". An emitter of the place has to load that file,
/// and the starter has to name it too, or the burst stands still.
class CMiniGameHole final : public MiniGameBase
{
public:
    struct CHoleItem
    {
        explicit CHoleItem(CPlaceObjectNode& node);

        bool HitTest(Engine::CPoint point) const { return shape.Contains(point, position - shape.GetRect().TopLeft()); }

        CPlaceObjectNode* object;
        HitShape shape;
        /// The top left corner.
        Engine::CPoint position;
    };

    explicit CMiniGameHole(IGameServices* app);
    ~CMiniGameHole() override;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    const Engine::CString& GetKeyName() const { return m_start.stringParam; }
    /// From the bottom of the heap to its top.
    const std::vector<CHoleItem>& GetItems() const { return m_items; }
    /// The index of the topmost item at a point.
    std::optional<int> FindItemAt(Engine::CPoint point) const;

private:
    void UpdateItems(double time);
    void MoveToTop(int item);
    void DragItem(Engine::CPoint cursor);
    void CheckKey(const CHoleItem& item, double time);
    void SpawnKeyParticles(Engine::CPoint at, double time);

    CPlaceLayerNode* m_background = nullptr;
    Engine::CRect m_clip;
    Engine::CRect m_dragRect;
    std::vector<CHoleItem> m_items;
    /// The key once it has been grabbed and the game won by it; it is no longer drawn.
    const CPlaceObjectNode* m_taken = nullptr;
    PieceDrag m_drag;
    Engine::CRefPointer<Particles::CGlimFile> m_keyFile;
    std::vector<Engine::CRefPointer<Particles::CGlimEmitterInstance>> m_keyEmitters;
};
