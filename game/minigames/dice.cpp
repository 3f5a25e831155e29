#include "game/minigames/dice.h"

#include "engine/core/format.h"
#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/text_object.h"
#include "game/common/skip_wait_words.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

/// The board's cells are allocated up front, so its size is capped, far above any board that can be played. A board
/// of no cells is won at once; a count below none would size it below zero.
constexpr int kFewestCellsAcross = 0;
constexpr int kMostCellsAcross = 1000;

// Seconds.
constexpr double kOpponentVanishDelay = 1.0;
constexpr double kVanishTime = 0.01;
constexpr double kFadeTime = 0.5;
constexpr float kLossCaptionDelay = 2;
constexpr float kEffectFinishDelay = 3;
/// Of the cross on a gap that takes nothing, and of the word on why: long enough to be read, and gone before the
/// player has thought of the next move.
constexpr double kRefusalMarkTime = 1.2;
constexpr double kRefusalWordTime = 2.0;
constexpr double kRefusalFadeTime = 0.4;

constexpr float kLineThickness = 0.5f;
constexpr float kCrossThickness = 1;
/// Of the cross's arms, as a share of the cell's side, from its middle to each corner.
constexpr float kCrossReach = 0.3f;
/// Laid over the capture line's pale gold, a red that no square of the board has.
constexpr uint32_t kCrossColor = PackRGBA(255, 60, 40, 255);

} // namespace

CMiniGameDice::CMiniGameDice(IGameServices* app) : MiniGameBase(app)
{
    Get(Side::Player).portraitAlpha = 1;
}

CMiniGameDice::~CMiniGameDice() = default;

void CMiniGameDice::Start()
{
    MiniGameBase::Start();
    const int columns = GetIntParam("num_x", kFewestCellsAcross, kMostCellsAcross);
    m_board = DiceBoard(columns, GetIntParam("num_y", kFewestCellsAcross, kMostCellsAcross));
    FindObjects();
    m_effects = LoadChapterGlimFile("dice");
    SetupBoard();
    // The pointer rests where it clicked to open the game, which is no choice of a cell on the board just dealt.
    m_cursor = GetCursorPixel();
    m_restingCursor = m_cursor;
    m_app.RunLoadingJob(false);
}

void CMiniGameDice::FindObjects()
{
    const PlaceChecks place = Checked();
    m_line = &place.Sprite("sprites", "line", {.drawParams = true});
    m_highlight = &place.Sprite("sprites", "white", {.drawParams = true});
    m_field = place.ObjectAt("field", 0).GetPixelRect();
    m_clip = place.Rect("bg", "clip");

    // A piece template of another kind, or one without pictures, leaves its side's pieces undrawn.
    Contender& player = Get(Side::Player);
    player.piece = &place.ObjectAt("sprites", 0);
    player.portrait = &place.Object("sprites", "housewife");
    player.scoreBox = &place.ObjectAt("dlg", 2);
    player.popup = &place.Object("dlg", "PlayerText");
    player.scoreFormat = m_app.GetString("MINIGAME_DICE_PLAYER_SCORE");

    Contender& opponent = Get(Side::Opponent);
    opponent.piece = &place.ObjectAt("sprites", 1);
    opponent.portrait = &place.Object("sprites", "opponent");
    opponent.scoreBox = &place.ObjectAt("dlg", 1);
    opponent.popup = &place.Object("dlg", "AIText");
    opponent.scoreFormat = m_app.GetString("MINIGAME_DICE_OPPONENT_SCORE");
    m_lossNote = m_placeFile->FindLayer("dlg")->FindObject("LossText");
}

void CMiniGameDice::Unload()
{
    MiniGameBase::Unload();
    if (m_effects)
        m_effects->ClearEmitters();
    m_cells.clear();
}

float CMiniGameDice::GetCellSize() const
{
    return std::max(float(m_field.Width()) / float(m_board.GetColumns()),
                    float(m_field.Height()) / float(m_board.GetRows()));
}

CPoint CMiniGameDice::GetCellCenter(int cell) const
{
    const float side = GetCellSize();
    const CPoint position = m_board.GetPosition(cell);
    return {FloatToInt(float(position.x) * side + float(m_field.left) + side * 0.5f),
            FloatToInt(float(position.y) * side + float(m_field.top) + side * 0.5f)};
}

void CMiniGameDice::SetupBoard()
{
    m_board.Deal(CRandom::Instance());
    for (int cell = 0; cell < m_board.GetCellCount(); ++cell)
        m_cells.push_back({.shown = m_board.GetOwner(cell)});
}

void CMiniGameDice::ClearBoard(bool cleared)
{
    for (int cell = 0; cell < m_board.GetCellCount(); ++cell)
        if (const std::optional<Side> owner = m_board.GetOwner(cell))
            SpawnBurst(*owner, cell);
    m_board.Clear();
    m_cells.clear();
    m_boardAlpha.Set(0);
    m_boardCleared = cleared;
    ForgetRefusal();
}

void CMiniGameDice::Restart()
{
    m_boardAlpha.Follow(MakeTween(m_timeline, 0, 1, 0, kFadeTime, 0, 1));
    m_turn = Turn::PlayerChooses;
    Get(Side::Player).portraitAlpha = 1;
    Get(Side::Opponent).portraitAlpha = 0;
    for (Contender& contender : m_contenders)
        contender.score = 0;
    m_chosenCount.reset();
    m_restingCursor = m_cursor;
    m_newBoard = NewBoard::Dealt;
    // A burst of clicks on the caption was made before this board was dealt.
    BeginNewBoard();
    StartTurnFade();
    SetupBoard();
}

void CMiniGameDice::FollowTheNewBoardIntoSight()
{
    if (m_newBoard == NewBoard::Shown)
        m_newBoard = NewBoard::Seen;
    else if (m_newBoard == NewBoard::Dealt && m_boardAlpha.Get() > 0)
        m_newBoard = NewBoard::Shown;
}

void CMiniGameDice::Step(double time, double dt)
{
    // A board too small for a piece is won at once, but only once it has been seen: a win cuts the opening short.
    const bool shown = IsPlaying();
    if (m_app.IsFirstStep())
        FollowTheNewBoardIntoSight();
    MiniGameBase::Step(time, dt);
    m_boardAlpha.Step();
    m_refusalMark.Step();
    if (m_refusalWord.Step())
        m_refusedCell.reset();
    if (IsInputBlocked())
        return;
    m_cursor = GetCursorPixel();
    if (m_restingCursor != m_cursor)
        m_restingCursor.reset();
    ShowControlsCursor();

    const bool inPlay = !IsCompleted() && !m_boardCleared;
    if (inPlay)
    {
        StepTurn();
        RetellTurnsBeforeTheFirstMove(static_cast<float>(dt));
    }
    else if (!IsCompleted() && m_state != State::CaptionIn && m_state != State::CaptionOut)
    {
        ClearBoard(false);
        Restart();
    }
    StepPortraits();
    StepCells();
    if (inPlay && shown)
        CheckEnd();
    // The winner's portrait is the one lit, though the winning move had already passed the turn.
    if (IsCompleted())
        LightPortrait(Side::Player);
}

void CMiniGameDice::LightPortrait(Side side)
{
    m_turnFade.Follow(nullptr);
    Get(side).portraitAlpha = 1;
    Get(side == Side::Player ? Side::Opponent : Side::Player).portraitAlpha = 0;
}

void CMiniGameDice::StepTurn()
{
    switch (m_turn)
    {
    case Turn::PlayerChooses: {
        UpdateHover();
        const bool clicked = m_app.IsLastStep() && WasClicked() && m_newBoard == NewBoard::Seen;
        if (clicked && !m_preview.empty())
        {
            m_turn = Turn::PlayerMoves;
        }
        else if (const std::optional<CPoint> cell = GetCellUnderCursor(); clicked && cell)
        {
            RefuseMove(m_board.IndexOf(*cell));
        }
        else if (m_preview.empty() && !m_board.CanCapture(Side::Player))
        {
            // No gap takes a red: the turn passes, and Mr Pell may move first, before the player has made a move. Each
            // pass says why he moves unasked, a later one too, when the line already says his turn.
            m_turn = Turn::OpponentChooses;
            StartTurnFade();
            SayTurns();
            SayOnLine(m_app.GetString("MINIGAME_DICE_PASS").AsView());
        }
        break;
    }
    case Turn::PlayerMoves:
        m_preview.clear();
        PlayerMove();
        m_turn = Turn::OpponentChooses;
        break;
    case Turn::OpponentChooses:
        OpponentMove();
        m_turn = Turn::OpponentResolves;
        break;
    case Turn::OpponentResolves:
        if (!IsAnyPieceFading())
            ResolveOpponentMove();
        break;
    }
}

std::optional<CPoint> CMiniGameDice::GetCellUnderCursor() const
{
    const CVector2 offset = (m_cursor - m_field.TopLeft()).ToVector2();
    const CPoint cell(FloatToInt(offset.x / GetCellSize()), FloatToInt(offset.y / GetCellSize()));
    return PointInRect(m_field, m_cursor) && m_board.Contains(cell) ? std::optional(cell) : std::nullopt;
}

void CMiniGameDice::UpdateHover()
{
    const std::optional<CPoint> cell = GetCellUnderCursor();
    m_preview = cell ? m_board.CollectCaptures(*cell, Side::Player) : DiceBoard::Captures();
}

void CMiniGameDice::PlayerMove()
{
    const std::optional<CPoint> position = GetCellUnderCursor();
    if (!position)
        return;
    const int cell = m_board.IndexOf(*position);
    if (m_board.GetOwner(cell))
        return;

    const DiceBoard::Captures captures = m_board.CollectCaptures(*position, Side::Player);
    const int count = static_cast<int>(captures.size());
    m_restingCursor = m_cursor;
    m_lostLastBoard = false;
    ForgetRefusal();
    // The word on a pass is untrue once the player has a move again.
    HushLine();
    StartVanish(captures, 0);
    SpawnScorePopup(count, GetCellCenter(cell).ToVector2());
    Score(Side::Player, count);
    StartTurnFade();
    SayTurns();
}

void CMiniGameDice::SayTurns()
{
    if (!std::exchange(m_saidTurns, true))
        SetLineText(m_app.GetString("MINIGAME_DICE_TURNS").AsView());
}

// Until the first move, the opening stands for as long as it takes to read, whole after any remark, and then Mr Pell's
// answer and what wins are told in its place for as long as that takes to read, over and over: the two lines hold what
// a click takes, and those would not fit beside it.
void CMiniGameDice::RetellTurnsBeforeTheFirstMove(float dt)
{
    if (IsLineSaying())
        m_openingStood = 0;
    if (m_saidTurns || m_newBoard != NewBoard::Seen || IsLineSaying())
        return;
    if ((m_openingStood += dt) < ReadingTime(m_app.GetTuning(), GetLineText().AsView()))
        return;
    m_openingStood = 0;
    SayOnLine(m_app.GetString("MINIGAME_DICE_TURNS").AsView());
}

void CMiniGameDice::RefuseMove(int cell)
{
    m_refusedCell = cell;
    m_refusedPiece = m_board.GetOwner(cell).has_value();
    m_refusalMark.Set(1);
    m_refusalMark.Follow(MakeTween(m_timeline, 1, 0, kRefusalMarkTime, kRefusalFadeTime, 0, 1));
    m_refusalWord.Set(1);
    m_refusalWord.Follow(MakeTween(m_timeline, 1, 0, kRefusalWordTime, kRefusalFadeTime, 0, 1));
}

void CMiniGameDice::ForgetRefusal()
{
    m_refusedCell.reset();
    for (TweenedValue* shown : {&m_refusalMark, &m_refusalWord})
    {
        shown->Follow(nullptr);
        shown->Set(0);
    }
}

void CMiniGameDice::OpponentMove()
{
    const bool trailing = Get(Side::Opponent).score < Get(Side::Player).score;
    if (const auto captures = m_board.ChooseOpponentMove(CRandom::Instance(), trailing))
    {
        StartVanish(*captures, kOpponentVanishDelay);
        m_chosenCount = static_cast<int>(captures->size());
    }
}

void CMiniGameDice::ResolveOpponentMove()
{
    if (const std::optional<int> count = std::exchange(m_chosenCount, std::nullopt))
        Score(Side::Opponent, *count);
    StartTurnFade();
    m_turn = Turn::PlayerChooses;
}

void CMiniGameDice::StartVanish(const DiceBoard::Captures& pieces, double delay)
{
    for (const int cell : pieces)
    {
        m_cells[cell].alpha.Follow(MakeTween(m_timeline, 1, 0, delay, kVanishTime, 0, 1));
        m_board.SetOwner(cell, std::nullopt);
    }
}

void CMiniGameDice::Score(Side side, int count)
{
    PlayFX("match");
    Get(side).score += count;
    SpawnScorePopup(count, Get(side).popup->GetBounds().Center());
}

bool CMiniGameDice::IsAnyPieceFading() const
{
    return std::ranges::any_of(m_cells, [](const CDiceCell& cell) { return cell.alpha.IsRunning(); });
}

void CMiniGameDice::StartTurnFade()
{
    m_turnFade.Follow(MakeTween(m_timeline, 0, 1, 0, kFadeTime, 0, 1));
}

void CMiniGameDice::StepPortraits()
{
    if (!m_turnFade.IsRunning())
        return;
    m_turnFade.Step();
    Get(IsPlayersTurn() ? Side::Player : Side::Opponent).portraitAlpha = m_turnFade.Get();
    Get(IsPlayersTurn() ? Side::Opponent : Side::Player).portraitAlpha = 1 - m_turnFade.Get();
}

void CMiniGameDice::StepCells()
{
    for (int index = 0; CDiceCell & cell : m_cells)
    {
        if (cell.alpha.Step())
            SpawnBurst(*std::exchange(cell.shown, std::nullopt), index);
        ++index;
    }
}

void CMiniGameDice::CheckEnd()
{
    if (m_board.CountPieces(Side::Opponent) == 0)
    {
        Complete();
    }
    else if (m_board.CountPieces(Side::Player) == 0 && m_turn == Turn::PlayerChooses)
    {
        SetCaptionText(m_app.GetString("MINIGAME_DICE_LOSE"));
        m_lostLastBoard = true;
        ClearBoard(true);
        // The opponent won this board: its portrait stays lit under the caption, though its last move passed the turn.
        LightPortrait(Side::Opponent);
        m_state = State::CaptionIn;
        m_captionDelay = kLossCaptionDelay;
        m_closeAfterCaption = false;
    }
}

void CMiniGameDice::SpawnBurst(Side owner, int cell)
{
    Spawn(owner == Side::Player ? "blue" : "red", GetCellCenter(cell).ToVector2());
}

void CMiniGameDice::SpawnScorePopup(int count, CVector2 at)
{
    if (count > 0)
        Spawn(FormatString("+%d", count), at);
}

void CMiniGameDice::Spawn(std::string_view effect, CVector2 at)
{
    SpawnEffect(*m_effects, effect, at);
    m_effects->SetFinishDelay(kEffectFinishDelay);
}

void CMiniGameDice::Draw()
{
    DrawClippedLayer("bg");
    DrawScores();
    DrawPieces();
    DrawRefusedCell();
    if (!m_restingCursor)
        for (const int cell : m_preview)
            DrawLine(m_cursor, GetCellCenter(cell));
    DrawLossOrRefusalNote();
    m_effects->DrawEmitters();
    DrawPortraitsAndCursor();
}

void CMiniGameDice::DrawScores()
{
    CTextObject text(GetGraphics());
    text.SetFont(m_fontSmall);
    for (const Side side : {Side::Player, Side::Opponent})
        text.Layout(GetScoreText(side).AsView(),
                    m_contenders[static_cast<size_t>(side)].scoreBox->GetPixelRect().ToRectF().Center(), {0, 0}, {1, 1},
                    TextFlag::Center | TextFlag::VCenter, DrawFlag::Smooth);
}

CString CMiniGameDice::GetScoreText(Side side) const
{
    const Contender& contender = m_contenders[static_cast<size_t>(side)];
    return FillText(contender.scoreFormat.AsView(), {contender.score});
}

// The caption of a loss goes before the next board is dealt; this stays on that board until a move is made on it. The
// word on a click that took nothing, on a gap or a piece, stands in its place for a while. Both go when the game ends
// on the board, as a Skip ends it.
void CMiniGameDice::DrawLossOrRefusalNote()
{
    const bool refused = m_refusedCell.has_value();
    if (!m_lossNote || IsCompleted() || (!refused && (!m_lostLastBoard || m_boardCleared)))
        return;
    const CRectF area = m_lossNote->GetPixelRect().ToRectF();
    CTextObject text(GetGraphics());
    text.SetFont(m_fontSmall);
    text.color = PackedWhiteWithAlpha(ClampUnit(refused ? m_refusalWord.Get() : m_boardAlpha.Get()));
    const char* const words = !refused         ? "MINIGAME_DICE_LOST_BOARD"
                              : m_refusedPiece ? "MINIGAME_DICE_NOT_A_GAP"
                                               : "MINIGAME_DICE_NOTHING_TO_TAKE";
    text.LayoutInRect(m_app.GetString(words).AsView(), area.left, area.top, area.right, area.bottom,
                      TextFlag::Center | TextFlag::WordWrap, DrawFlag::Smooth);
}

const CPlaceSpriteNode* CMiniGameDice::DrawablePiece(CPlaceObjectNode& piece)
{
    if (piece.GetPixelRect().IsEmpty() || !piece.IsSprite() || !piece.AsSpriteObject().GetDrawParams())
        return nullptr;
    return &piece.AsSpriteObject();
}

void CMiniGameDice::DrawPieces()
{
    CGraphics& graphics = GetGraphics();
    const float gameAlpha = graphics.GetDrawAlpha();
    if (gameAlpha >= 1)
        graphics.SetDrawAlpha(ClampUnit(m_boardAlpha.Get()));

    CDrawList list(graphics);
    for (int index = 0; const CDiceCell& cell : m_cells)
    {
        if (const CPlaceSpriteNode* piece = cell.shown ? DrawablePiece(*Get(*cell.shown).piece) : nullptr)
            list.Draw(
                PieceAt(*piece, GetCellCenter(index).ToVector2()).Colored(PackedWhiteWithAlpha(cell.alpha.Get())));
        ++index;
    }
    list.Flush();
    graphics.SetDrawAlpha(gameAlpha);
}

void CMiniGameDice::DrawLine(CPoint from, CPoint to) const
{
    DrawStroke(from.ToVector2(), to.ToVector2(), kLineThickness, kPackedWhite);
}

void CMiniGameDice::DrawStroke(CVector2 from, CVector2 to, float thickness, uint32_t color) const
{
    const CVector2 span = to - from;
    CDrawList list(GetGraphics());
    list.Draw(m_line->GetDrawParams()
                  ->At(from + span * 0.5f)
                  .Centered()
                  .Rotated(std::atan2(span.y, span.x))
                  .Scaled(span.Length(), thickness)
                  .Colored(color)
                  .Smooth());
    list.Flush();
}

void CMiniGameDice::DrawRefusedCell()
{
    const float shown = ClampUnit(m_refusalMark.Get());
    if (!m_refusedCell || shown <= 0 || IsCompleted())
        return;
    const CVector2 middle = GetCellCenter(*m_refusedCell).ToVector2();
    const float reach = GetCellSize() * kCrossReach;
    const uint32_t color = WithAlpha(kCrossColor, ChannelToByte(shown));
    DrawStroke(middle - CVector2(reach, reach), middle + CVector2(reach, reach), kCrossThickness, color);
    DrawStroke(middle - CVector2(reach, -reach), middle + CVector2(reach, -reach), kCrossThickness, color);
}

void CMiniGameDice::DrawPortraitsAndCursor()
{
    CDrawList portraits(GetGraphics());
    for (const Contender& contender : m_contenders)
        contender.portrait->Draw(portraits, 0, 0, true, contender.portraitAlpha);
    portraits.Flush(false);

    // The glow marks where a click would play: not on a board cleared by a loss, nor on a finished game.
    if (!IsPlayersTurn() || m_boardCleared || IsCompleted())
        return;
    CDrawList list = MakeStrictlyClippedList(GetGraphics(), m_clip);
    list.Draw(m_highlight->GetDrawParams()->At(m_cursor.ToVector2()).Centered().Smooth());
    list.Flush();
}
