#include "game/minigames/picture_puzzle.h"

#include "engine/graphics/draw_list.h"
#include "game/common/scene_player.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file.h"
#include "sdk/place/setting_references.h"

#include <algorithm>

using namespace Engine;
using Kind = CPicturePuzzlePiece::Kind;

namespace
{

/// Pixels.
constexpr float kSnapDistance = 100;
constexpr std::string_view kMissSound = "picturepuzzle_miss";
constexpr std::string_view kLastScene = "pictures";

/// "pieces" and one more character.
bool IsPiecesLayer(std::string_view name)
{
    return !name.empty() && name.substr(0, name.size() - 1) == "pieces";
}

} // namespace

CMiniGamePicturePuzzle::CMiniGamePicturePuzzle(IGameServices* app) : MiniGameBase(app) {}

CMiniGamePicturePuzzle::~CMiniGamePicturePuzzle() = default;

void CMiniGamePicturePuzzle::Start()
{
    MiniGameBase::Start();
    m_effects = LoadChapterGlimFile("picturepuzzle");
    const PlaceChecks place = Checked();
    m_background = m_placeFile->FindLayer("bg");
    m_playArea = place.Object("rect", "rect").GetPixelRect();
    place.Layer("borders");
    m_finishedPictures = &place.Layer("pictures");
    // Every picture needs the point that its item snaps to, also one beyond the items that no item would use.
    for (const CPlaceObjectNode& target : m_finishedPictures->GetObjects())
        place.Points(target, 1);
    place.Require(Place::FindScene(m_placeFile->GetScene(), kLastScene), "there is no scene 'pictures'");

    const CPlaceLayerNode& inventory = place.Layer("inventory");
    int pieceCount = 0;
    for (int index = 0; index < m_placeFile->GetLayerCount(); ++index)
    {
        const CPlaceLayerNode& layer = m_placeFile->GetLayerAt(index);
        if (IsPiecesLayer(layer.GetName()))
            LoadPicture(layer, pieceCount);
        else if (&layer == &inventory)
            LoadItems(layer);
    }
    m_app.RunLoadingJob(false);
}

void CMiniGamePicturePuzzle::LoadPicture(const CPlaceLayerNode& layer, int& pieceCount)
{
    const PlaceChecks place = Checked();
    const std::vector<CVector2> starts =
        place.Points(place.Object("rect", "rect"), pieceCount + layer.GetObjects().GetCount());
    CPlaceObjectNode& border = place.ObjectAt("borders", static_cast<int>(m_pictures.size()));

    std::vector<CPicturePuzzlePiece>& pieces = m_pictures.emplace_back().pieces;
    pieces.push_back(CPicturePuzzlePiece(border, Kind::Border));
    for (CPlaceObjectNode& object : layer.GetObjects())
    {
        CPicturePuzzlePiece& piece = pieces.emplace_back(CPicturePuzzlePiece(object, Kind::Piece));
        piece.movable = !object.HasProperty("enabled") || object.GetBoolProperty("enabled");
        if (piece.movable)
            piece.position = CPoint::FromVector2(starts[pieceCount]);
        m_looseCount += piece.movable;
        ++pieceCount;
    }
}

void CMiniGamePicturePuzzle::LoadItems(const CPlaceLayerNode& layer)
{
    const PlaceChecks place = Checked();
    m_itemsLeft = layer.GetObjects().GetCount();
    place.Require(m_itemsLeft <= std::ssize(m_pictures),
                  "'inventory' has more objects than there are layers 'pieces' before it");
    const PlaceNodeList targets = place.Layer("pictures").GetObjects();
    for (int index = 0; index < m_itemsLeft; ++index)
    {
        CPicturePuzzlePicture& picture = m_pictures[index];
        // An item without a picture to go to has no drop area, and always goes back.
        if (index < targets.GetCount())
        {
            picture.dropArea = targets[index].GetPixelRect();
            picture.itemPlace = CPoint::FromVector2(targets[index].GetPointProperty(0));
        }
        picture.pieces.push_back(CPicturePuzzlePiece(layer.GetObjects()[index], Kind::Item));
    }
}

void CMiniGamePicturePuzzle::Unload()
{
    MiniGameBase::Unload();
    if (m_effects)
        m_effects->ClearEmitters();
    m_drag.Drop();
    m_pictures.clear();
}

void CMiniGamePicturePuzzle::Update(double time, double dt)
{
    m_scenePlayer->Update(nullptr, true, time, dt);
}

void CMiniGamePicturePuzzle::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    for (CPicturePuzzlePicture& picture : m_pictures)
        for (CPicturePuzzlePiece& piece : picture.pieces)
            piece.Step(dt);
    if (IsInputBlocked())
        return;
    // Whether or not the scene still runs: one slow frame can outlast it.
    if (m_revealed)
        Complete();
    else if (!IsDecided())
        HandleMouse(time);
}

void CMiniGamePicturePuzzle::HandleMouse(double time)
{
    const CPoint cursor = GetCursorPixel();
    if (!m_drag.IsHolding())
    {
        if (IsButtonDown())
            Grab(cursor);
        return;
    }

    CPicturePuzzlePiece& piece = GetDraggedPiece();
    if (IsButtonDown())
    {
        // The whole piece stays on the board, so that none of it is drawn under the frame or beyond it.
        const CPoint half = piece.GetSize() / 2;
        piece.position = LimitPosition(m_drag.GetPosition(cursor), m_playArea.TopLeft() + half,
                                       m_playArea.BottomRight() - (piece.GetSize() - half));
        return;
    }
    m_drag.Drop();
    if (piece.GetKind() == Kind::Item)
        DropItem(m_pictures[m_draggedPicture], piece, time);
    else
        DropPiece(m_pictures[m_draggedPicture], piece);
}

std::vector<CMiniGamePicturePuzzle::PieceAddress> CMiniGamePicturePuzzle::GetDrawingOrder() const
{
    std::vector<PieceAddress> order;
    for (int picture = 0; picture < std::ssize(m_pictures); ++picture)
        for (int index = 0; index < std::ssize(m_pictures[picture].pieces); ++index)
            order.emplace_back(picture, index);
    std::ranges::stable_sort(order, {}, [&](const PieceAddress& address) {
        return m_pictures[address.first].pieces[address.second].raised;
    });
    return order;
}

/// The piece that is drawn on top is taken.
void CMiniGamePicturePuzzle::Grab(CPoint cursor)
{
    for (const auto& [picture, index] : GetDrawingOrder())
    {
        const CPicturePuzzlePiece& piece = m_pictures[picture].pieces[index];
        if (piece.HitTest(cursor))
        {
            m_draggedPicture = picture;
            m_drag.Grab(index, piece.position, cursor);
            m_takenFrom = piece.position;
        }
    }
}

bool CMiniGamePicturePuzzle::IsInItsOwnPlace(const CPicturePuzzlePicture& picture, const CPicturePuzzlePiece& piece)
{
    const auto distance = [&](const CPicturePuzzlePiece& other) {
        return (other.GetHome() - piece.position).ToVector2().Length();
    };
    return std::ranges::none_of(picture.pieces, [&](const CPicturePuzzlePiece& other) {
        return other.GetKind() == Kind::Piece && distance(other) < distance(piece);
    });
}

bool CMiniGamePicturePuzzle::LiesOverAPicture(const CPicturePuzzlePiece& piece) const
{
    // Its middle, so that the knobs round a piece laid just beside a picture do not count.
    const CRect whole = piece.GetRect();
    const CPoint quarter = piece.GetSize() / 4;
    const CRect middle(whole.left + quarter.x, whole.top + quarter.y, whole.right - quarter.x,
                       whole.bottom - quarter.y);
    return std::ranges::any_of(m_pictures, [&](const CPicturePuzzlePicture& picture) {
        return picture.pieces.front().GetRect().Intersects(middle);
    });
}

void CMiniGamePicturePuzzle::DropPiece(const CPicturePuzzlePicture& picture, CPicturePuzzlePiece& piece)
{
    if (!IsWithinSnapDistance(piece.position, piece.GetHome(), kSnapDistance) || !IsInItsOwnPlace(picture, piece))
    {
        // A piece left in another's place would look as if it belonged there.
        if (LiesOverAPicture(piece))
        {
            piece.position = m_takenFrom;
            piece.ShowMiss();
            PlayFX(kMissSound);
        }
        piece.raised = ++m_lastRaised;
        return;
    }
    piece.raised = 0;
    piece.position = piece.GetHome();
    piece.movable = false;
    if (--m_looseCount > 0)
        return;
    for (CPicturePuzzlePicture& picture : m_pictures)
        if (picture.pieces.back().GetKind() == Kind::Item)
            picture.pieces.back().movable = true;
}

void CMiniGamePicturePuzzle::DropItem(const CPicturePuzzlePicture& picture, CPicturePuzzlePiece& item, double time)
{
    if (!PointInRect(picture.dropArea, item.position))
    {
        // Over another picture it was a wrong guess, not a slip of the hand.
        if (LiesOverAPicture(item))
        {
            item.ShowMiss();
            PlayFX(kMissSound);
        }
        item.position = item.GetHome();
        return;
    }
    item.position = picture.itemPlace;
    item.movable = false;
    if (--m_itemsLeft == 0)
        Reveal(time);
}

void CMiniGamePicturePuzzle::Reveal(double time)
{
    m_revealed = true;
    m_pictures.clear();
    m_scenePlayer->PlaySceneByName(*m_placeFile, kLastScene, time, {.blocking = true});
}

void CMiniGamePicturePuzzle::Draw()
{
    if (m_background)
        m_placeFile->DrawLayer(*m_background);

    Graphics::CDrawList list(GetGraphics());
    const CPicturePuzzlePiece* dragged = m_drag.IsHolding() ? &GetDraggedPiece() : nullptr;
    for (const auto& [picture, index] : GetDrawingOrder())
        if (const CPicturePuzzlePiece& piece = m_pictures[picture].pieces[index]; &piece != dragged)
            piece.Draw(list);
    if (dragged)
        dragged->Draw(list);

    if (m_revealed)
        m_placeFile->DrawLayer(*m_finishedPictures);
    m_effects->DrawEmitters();
}
