#pragma once

#include "game/minigames/mini_game_base.h"
#include "game/minigames/paper_piece.h"

/// The scraps of a torn sheet are dragged together. Neighbours that are dropped near each other join for good and move
/// as one from then on; the game is won when the sheet is whole, wherever it lies.
class CMiniGamePaper final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    const std::vector<CPaperPiece>& GetPieces() const { return m_pieces; }
    /// The id of the foremost piece at a point.
    std::optional<int> FindPieceAt(Engine::CPoint point) const;
    /// Through any number of joins. A piece is connected to itself.
    bool IsConnected(int from, int to) const;
    /// The drawn area.
    const Engine::CRect& GetClip() const { return m_clip; }
    /// What the pieces are kept on: the cloth that the place marks as its "board", or else the drawn area, or else a
    /// little past the place.
    Engine::CRect GetBoard() const;
    /// All the pieces together, wherever they lie.
    Engine::CRect GetSheetRect() const;
    /// The band that the letter leaves blank, where the first piece lies now: the praise stands in it.
    Engine::CRect GetBlankRect() const;

private:
    /// A piece that lies near a member of the dragged group, and the move that makes it fit.
    struct SnapCandidate
    {
        int piece = 0;
        Engine::CPoint offset;
    };

    void Scatter(std::vector<Engine::CVector2> places);
    /// False when the sheet is whole.
    bool DragStep(double step);
    void BeginDrag(Engine::CPoint cursor);
    void MoveGroup(Engine::CPoint cursor);
    void EndDrag();
    void JoinCandidates(const std::vector<SnapCandidate>& candidates);
    /// Moves a group that has just joined as one, so that it lies on the board as far as it fits.
    void KeepOnTheBoard(const std::vector<int>& group);
    /// Moves the loose scraps that the group just laid down would hide at their middle out beside it, where they
    /// show under its edge: the letter lies in front, and none is lost under it. One with no room beside it is given
    /// the z order `overLetter` instead.
    void PushOutFromUnder(const std::vector<int>& laid, int overLetter);
    /// Lights the outlines of the dragged group's members and of the neighbours that they lie near.
    void ShowReach();
    void RenumberZOrders();
    void SlideHome(double step);
    /// Into the sheet's own blank band, wherever the sheet was made whole, so that the praise hides none of its words.
    void PlaceCaptionOnTheSheet();

    /// The piece and all that are connected to it.
    std::vector<int> CollectGroup(int piece) const;
    /// Highlights them as well.
    std::vector<SnapCandidate> FindSnapCandidates();
    /// A member of the group lies close by a neighbour outside it, whether near enough to join or not.
    bool LiesByANeighbour() const;
    /// From back to front.
    std::vector<int> GetDrawingOrder() const;
    /// The smallest rectangle that holds every piece of the group.
    Engine::CRect GetGroupRect(const std::vector<int>& group) const;
    /// The moves that the board leaves the group, as `CPaperPiece` takes them, to come near the partner.
    Engine::CRect GetRoom(const std::vector<int>& group, int partner) const;
    int GetFrontZOrder() const;
    void HighlightOnly(std::span<const int> pieces);
    void StepPieces(double step);

    CPlaceLayerNode* m_background = nullptr;
    Engine::CRect m_clip;
    /// Empty in a place that marks no board of its own within the drawn area.
    Engine::CRect m_board;
    /// Where the sheet lies at home; empty in a place without one.
    Engine::CRect m_blank;
    std::vector<CPaperPiece> m_pieces;
    float m_endTimer = 0;

    /// Under the cursor or in the hand.
    std::vector<int> m_group;
    bool m_dragging = false;
    /// Both are relative to the cursor.
    std::vector<Engine::CPoint> m_memberOffsets;
    Engine::CRect m_groupRect;
};
