#pragma once

#include "game/minigames/dice_board.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/piece_effects.h"

#include <array>

class CPlaceSpriteNode;

/// The capture game of `DiceBoard` against the computer. A loss deals a new board, so the game cannot be failed.
class CMiniGameDice final : public MiniGameBase
{
public:
    explicit CMiniGameDice(IGameServices* app);
    ~CMiniGameDice() override;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    const DiceBoard& GetBoard() const { return m_board; }
    Engine::CPoint GetCellCenter(int cell) const;
    /// What a side's plate says: its score, and the colour that it counts.
    Engine::CString GetScoreText(DiceBoard::Side side) const;
    /// A click now would be taken.
    bool IsWaitingForPlayer() const
    {
        return m_turn == Turn::PlayerChooses && !m_boardCleared && m_newBoard == NewBoard::Seen;
    }

private:
    using Side = DiceBoard::Side;

    /// A press reaches the game with the frame after the one during which it was made. So the board that is dealt
    /// after a loss takes none until the second frame after the first that showed it: the presses before were made
    /// while the caption of the loss still stood, or over a board not yet drawn.
    enum class NewBoard
    {
        Seen,
        Dealt,
        /// The last frame was the first to show it.
        Shown,
    };

    enum class Turn
    {
        PlayerChooses,
        PlayerMoves,
        OpponentChooses,
        OpponentResolves,
    };

    /// What a cell shows. A piece that has been taken stays for a while after it has left the board.
    struct CDiceCell
    {
        std::optional<Side> shown;
        TweenedValue alpha{1};
    };

    struct Contender
    {
        /// The template of its pieces.
        CPlaceObjectNode* piece = nullptr;
        CPlaceObjectNode* portrait = nullptr;
        CPlaceObjectNode* scoreBox = nullptr;
        /// Where its gains pop up.
        CPlaceObjectNode* popup = nullptr;
        /// Says what the score counts, the other side's colour: a bare number on the plate could be read as a count of
        /// the side's own.
        Engine::CString scoreFormat;
        int score = 0;
        float portraitAlpha = 0;
    };

    Contender& Get(Side side) { return m_contenders[static_cast<size_t>(side)]; }
    bool IsPlayersTurn() const { return m_turn == Turn::PlayerChooses || m_turn == Turn::PlayerMoves; }
    float GetCellSize() const;

    void FindObjects();
    void SetupBoard();
    void ClearBoard(bool cleared);
    void Restart();
    /// In the first step of a frame, while the board's alpha is still the one that the last frame drew.
    void FollowTheNewBoardIntoSight();

    void StepTurn();
    void UpdateHover();
    std::optional<Engine::CPoint> GetCellUnderCursor() const;
    void PlayerMove();
    /// Once, with the first move on the first board, whoever makes it.
    void SayTurns();
    void RetellTurnsBeforeTheFirstMove(float dt);
    /// A click on a gap that takes nothing, or on a piece, is no move, and Mr Pell does not answer it: the place is
    /// crossed out for a moment, and a word says why.
    void RefuseMove(int cell);
    void ForgetRefusal();
    void OpponentMove();
    void ResolveOpponentMove();
    void StartVanish(const DiceBoard::Captures& pieces, double delay);
    void Score(Side side, int count);
    bool IsAnyPieceFading() const;
    void StartTurnFade();
    void StepPortraits();
    /// At once, and without the fade of a turn: the portrait of the side that has won.
    void LightPortrait(Side side);
    void StepCells();
    void CheckEnd();

    void SpawnBurst(Side owner, int cell);
    void SpawnScorePopup(int count, Engine::CVector2 at);
    void Spawn(std::string_view effect, Engine::CVector2 at);

    void DrawScores();
    void DrawLossOrRefusalNote();
    /// Null when the template has nothing to draw: it is not a sprite, has no pictures or an empty rectangle.
    static const CPlaceSpriteNode* DrawablePiece(CPlaceObjectNode& piece);
    void DrawPieces();
    void DrawLine(Engine::CPoint from, Engine::CPoint to) const;
    void DrawStroke(Engine::CVector2 from, Engine::CVector2 to, float thickness, uint32_t color) const;
    void DrawRefusedCell();
    void DrawPortraitsAndCursor();

    DiceBoard m_board;
    std::vector<CDiceCell> m_cells;
    std::array<Contender, 2> m_contenders;
    Engine::CRect m_field;
    Engine::CRect m_clip;
    CPlaceSpriteNode* m_line = nullptr;
    CPlaceSpriteNode* m_highlight = nullptr;
    Engine::CRefPointer<Particles::CGlimFile> m_effects;

    Turn m_turn = Turn::PlayerChooses;
    Engine::CPoint m_cursor;
    /// What the player would take from the cell under the cursor.
    DiceBoard::Captures m_preview;
    /// Of the opponent's move, until its pieces have vanished.
    std::optional<int> m_chosenCount;
    TweenedValue m_turnFade;
    TweenedValue m_boardAlpha{1};
    bool m_boardCleared = false;
    NewBoard m_newBoard = NewBoard::Seen;
    /// Where the cursor stood at the last move or deal. Until it moves on, the capture lines are not drawn, so that
    /// a resting mouse does not leave them standing over the next turn or the next board.
    std::optional<Engine::CPoint> m_restingCursor;
    /// Where the board that follows a loss says that the score decided nothing, until the player's first move on it;
    /// null when the place has no such area.
    CPlaceObjectNode* m_lossNote = nullptr;
    bool m_lostLastBoard = false;
    /// The line opens with what a click takes; with the first move it goes on to Mr Pell's answer and what wins, which
    /// would not fit beside it. That move is Mr Pell's on a board where the player can take nothing.
    bool m_saidTurns = false;
    /// Until then, the seconds that the opening has stood since Mr Pell's answer was last told in its place.
    float m_openingStood = 0;
    /// The cell of the last click that took nothing, until the word on it has gone; its cross goes sooner. The word
    /// stands where the note after a loss does, and says whether a gap or a piece was clicked.
    std::optional<int> m_refusedCell;
    bool m_refusedPiece = false;
    TweenedValue m_refusalMark;
    TweenedValue m_refusalWord;
};
