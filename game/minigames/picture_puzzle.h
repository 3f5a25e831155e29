#pragma once

#include "game/minigames/mini_game_base.h"
#include "game/minigames/picture_puzzle_piece.h"
#include "game/minigames/piece_drag.h"

/// Several jigsaws at once, each with an item that belongs in the finished picture. The items come loose once every
/// piece is fitted, and the last item wins.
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

    void HandleMouse(double time);
    void Grab(Engine::CPoint cursor);
    CPicturePuzzlePiece& GetDraggedPiece() { return m_pictures[m_draggedPicture].pieces[m_drag.GetIndex()]; }
    void DropPiece(CPicturePuzzlePiece& piece);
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
    /// Pieces that have yet to snap in.
    int m_looseCount = 0;
    /// Items that have yet to be placed.
    int m_itemsLeft = 0;
    bool m_revealed = false;
};
