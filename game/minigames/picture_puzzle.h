#pragma once

#include "game/minigames/mini_game_base.h"
#include "game/minigames/picture_puzzle_piece.h"
#include "game/minigames/piece_drag.h"

/// Several jigsaws at once, each with an item that belongs in the finished picture. The items come loose once every
/// piece is fitted, and the last item wins. A piece let go over a picture anywhere but in its own place goes back to
/// where it was taken from; on the table it stays where it was let go, over the others. A piece sent back, and an item
/// given to the wrong picture, flush red.
class CMiniGamePicturePuzzle final : public MiniGameBase
{
public:
    struct CPicturePuzzlePicture
    {
        /// In drawing order: the border, the pieces, the item.
        std::vector<CPicturePuzzlePiece> pieces;
        /// Where the item may be dropped, and where it then sits.
        Engine::CRect dropArea{};
        Engine::CPoint itemPlace{};
    };

    explicit CMiniGamePicturePuzzle(IGameServices* app);
    ~CMiniGamePicturePuzzle() override;

    void Start() override;
    /// Only the last scene moves the place.
    void Update(double time, double dt) override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    /// None are left once the finished pictures show.
    const std::vector<CPicturePuzzlePicture>& GetPictures() const { return m_pictures; }

private:
    void LoadPicture(const CPlaceLayerNode& layer, int& pieceCount);
    void LoadItems(const CPlaceLayerNode& layer);

    /// A picture's number, and the piece's place in it.
    using PieceAddress = std::pair<int, int>;

    void HandleMouse(double time);
    void Grab(Engine::CPoint cursor);
    CPicturePuzzlePiece& GetDraggedPiece() { return m_pictures[m_draggedPicture].pieces[m_drag.GetIndex()]; }
    /// The last lies on top.
    std::vector<PieceAddress> GetDrawingOrder() const;
    void DropPiece(const CPicturePuzzlePicture& picture, CPicturePuzzlePiece& piece);
    /// Let go nearer the middle of its own place than of any other place of its picture.
    static bool IsInItsOwnPlace(const CPicturePuzzlePicture& picture, const CPicturePuzzlePiece& piece);
    bool LiesOverAPicture(const CPicturePuzzlePiece& piece) const;
    void DropItem(const CPicturePuzzlePicture& picture, CPicturePuzzlePiece& item, double time);
    void Reveal(double time);

    /// A place without a layer "bg" draws no background.
    CPlaceLayerNode* m_background = nullptr;
    CPlaceLayerNode* m_finishedPictures = nullptr;
    Engine::CRefPointer<Particles::CGlimFile> m_effects;
    Engine::CRect m_playArea;

    std::vector<CPicturePuzzlePicture> m_pictures;
    /// The drag's index counts the pieces of this picture.
    int m_draggedPicture = 0;
    PieceDrag m_drag;
    /// Where the piece in the hand lay.
    Engine::CPoint m_takenFrom;
    int m_lastRaised = 0;
    /// Pieces that have yet to snap in.
    int m_looseCount = 0;
    /// Items that have yet to be placed.
    int m_itemsLeft = 0;
    bool m_revealed = false;
};
