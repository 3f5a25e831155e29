#pragma once

#include "game/minigames/mini_game_base.h"
#include "game/minigames/mirror_piece.h"
#include "game/minigames/piece_drag.h"

/// The shards of a mirror go back into its frame: one click picks a shard up, and the next, of either button, puts it
/// down; a shard dragged with the button held is put down where the button comes up.
class CMiniGameMirror final : public MiniGameBase
{
public:
    explicit CMiniGameMirror(IGameServices* app);
    ~CMiniGameMirror() override;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    /// The one picked up last comes last.
    const std::vector<CMirrorPiece>& GetPieces() const { return m_pieces; }
    /// The index of the foremost loose shard at a point.
    std::optional<int> FindPieceAt(Engine::CPoint point) const;
    bool IsHoldingShard() const { return m_drag.IsHolding(); }
    /// Every shard lies in the mirror, none in the hand, and some are loose: the frame's line says so, and their edges
    /// and glass pulse with light.
    bool IsCallingOutLooseShards() const { return m_calledOut > 0; }

private:
    void Scatter(const std::vector<Engine::CVector2>& places);
    /// False when every shard is placed.
    bool DragStep(double time, double step);
    void Hover(Engine::CPoint cursor);
    void BringToFront(int piece);
    void Carry(Engine::CPoint cursor);
    void NoteNearestMark();
    /// `shownFitting`: a frame showed the shard's mark green a moment ago; `shownWarm`: the last frame showed it amber
    /// or green.
    void PutDown(bool shownFitting, bool shownWarm);
    void CallOutLooseShards(bool allowed);
    /// Fitted, or loose with its middle on the glass rather than the velvet round it.
    bool LiesInTheMirror(const CMirrorPiece& piece) const;
    void SlideHome(double step);
    void ClearHighlights();
    void StepPieces(double step);

    CPlaceLayerNode* m_background = nullptr;
    Engine::CRect m_backgroundClip;
    Engine::CRect m_pieceClip;
    Engine::CRect m_board;
    /// Round every mark; a shard whose middle lies in the oval within it has been laid in the mirror.
    Engine::CRect m_mirrorFace;
    Engine::CString m_goalText;
    /// How many loose shards the frame's line counts; none while it says the rule.
    int m_calledOut = 0;
    Engine::CRefPointer<Particles::CGlimFile> m_effects;
    bool m_insertEffect = false;
    float m_glowAmplitude = 0;

    std::vector<CMirrorPiece> m_pieces;
    PieceDrag m_drag;
    /// When a frame last showed the mark of the shard in the hand green.
    std::optional<double> m_greenAt;
    float m_endTimer = 0;
};
