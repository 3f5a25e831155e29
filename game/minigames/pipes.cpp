#include "game/minigames/pipes.h"

#include "engine/core/exception.h"
#include "engine/geometry/angle.h"
#include "engine/geometry/random.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"
#include "sdk/place/map_file.h"

using namespace Engine;
using namespace Engine::Geometry;

namespace
{

constexpr std::string_view kPipeLayer = "pipemap";
/// Pixels: the centres of the cells are whole pixels in 32 bits, so a field may reach this far, and no farther.
constexpr int64_t kWidestField = int64_t{1} << 30;

// Seconds.
constexpr double kTurnTime = 0.5;
constexpr double kFillTime = 0.5;
constexpr double kFlowDelayPerCell = 0.025;
constexpr double kWinFadeTime = 0.5;

enum Frame
{
    kPipeFrame,
    kWaterFrame,
};

/// Of the cell's size, from its centre: where the mark of an open end sits, over the collar.
constexpr float kOpenEndReach = 0.4f;

constexpr std::pair<unsigned, CVector2> kEndDirections[] = {
    {Pipe::Up, {0, -1}},
    {Pipe::Left, {-1, 0}},
    {Pipe::Down, {0, 1}},
    {Pipe::Right, {1, 0}},
};

} // namespace

void CMiniGamePipes::CPipeCell::Step()
{
    fill.Step();
    // A turn that went on past a whole turn is drawn the same from within it.
    if (angle.Step())
    {
        quarters %= 4;
        angle.Set(static_cast<float>(quarters) * kHalfPi);
    }
}

CMiniGamePipes::CMiniGamePipes(IGameServices* app) : MiniGameBase(app) {}

CMiniGamePipes::~CMiniGamePipes() = default;

void CMiniGamePipes::Start()
{
    MiniGameBase::Start();
    m_map = MapFile::Get(*m_mapHolder);

    const PlaceChecks place = Checked();
    m_fieldOrigin = place.ObjectAt("field", 0).GetPixelRect().TopLeft();
    m_background = &place.Layer("bg");
    m_clip = place.Rect("bg", "clip");
    m_overlay = &place.Layer("red_pipe");
    m_openEnd = &place.Sprite("marks", "open_end", PlaceChecks::kDrawable);

    ReadField();
    Shuffle();
    UpdateFlow();
    m_app.RunLoadingJob(false);
}

void CMiniGamePipes::Unload()
{
    MiniGameBase::Unload();
    m_cells.clear();
}

const MapLayer& CMiniGamePipes::GetPipeLayer() const
{
    const MapLayer* layer = m_map->GetDocument().FindLayer(kPipeLayer);
    if (!layer)
        throw CException("Can't find layer '%s' in map file '%s'", kPipeLayer, m_map->GetName());
    return *layer;
}

void CMiniGamePipes::ReadField()
{
    const PlaceChecks place = Checked();
    const MapLayer& layer = GetPipeLayer();
    // A cell of no size is no fault: the cells then share one centre, and a click finds the first of them or none.
    place.Require(std::abs(int64_t{layer.cellWidth}) * layer.GetColumns() <= kWidestField &&
                      std::abs(int64_t{layer.cellHeight}) * layer.GetRows() <= kWidestField,
                  "the cells of the map layer 'pipemap' reach too far");
    m_cellSize = {layer.cellWidth, layer.cellHeight};
    m_field = PipeField(layer.GetColumns(), layer.GetRows());
    m_cells.resize(m_field.GetCellCount());

    for (int cell = 0; cell < m_field.GetCellCount(); ++cell)
    {
        const SprSDK::CFileChunk* tile = layer.GetCell(cell % m_field.GetWidth(), cell / m_field.GetWidth()).tile;
        if (!tile || !tile->GetDrawParams())
            continue;
        m_field.At(cell) = Pipe::FromSpriteName(tile->GetName());
        if (!m_field.At(cell)->terminal)
            m_cells[cell].sprite = tile->GetDrawParams();
        if (tile->GetName() == "start")
            m_startCell = cell;
    }
    place.Require(m_startCell.has_value(), "the map layer 'pipemap' has no tile 'start'");
}

void CMiniGamePipes::Shuffle()
{
    const std::optional<std::vector<int>> turns = m_field.Shuffle(CRandom::Instance());
    Checked().Require(turns.has_value(), "the map layer 'pipemap' is solved however its tiles are turned");
    for (size_t cell = 0; cell < m_cells.size(); ++cell)
    {
        m_cells[cell].quarters = (*turns)[cell] % 4;
        m_cells[cell].angle.Set(static_cast<float>(m_cells[cell].quarters) * kHalfPi);
    }
}

CPoint CMiniGamePipes::GetCellCenter(int cell) const
{
    return m_fieldOrigin + CPoint(m_cellSize.x * (cell % m_field.GetWidth()) + m_cellSize.x / 2,
                                  m_cellSize.y * (cell / m_field.GetWidth()) + m_cellSize.y / 2);
}

void CMiniGamePipes::UpdateFlow()
{
    for (int cell = 0; cell < m_field.GetCellCount(); ++cell)
        if (m_field.At(cell))
            SetFilled(m_cells[cell], false, 0);
    for (int reached = 0; const int cell : m_field.TraceFlow(*m_startCell))
        SetFilled(m_cells[cell], true, reached++ * kFlowDelayPerCell);
}

void CMiniGamePipes::SetFilled(CPipeCell& cell, bool filled, double delay)
{
    const float level = filled ? 1 : 0;
    if (m_timeline)
        cell.fill.Follow(MakeTween(m_timeline, cell.fill.Get(), level, kTurnTime + delay, kFillTime, 1 - level, level));
    else
        cell.fill.Set(level);
}

void CMiniGamePipes::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    const bool over = IsDecided();
    if (!IsInputBlocked() && !over && !m_solved)
        HandleClick();
    // A pipe that was turning as the input was taken away, by a Skip or the hint's balloon, still ends its turn.
    for (CPipeCell& cell : m_cells)
        cell.Step();
    if (IsInputBlocked())
        return;
    if (m_solved)
        StepWin(over);
}

void CMiniGamePipes::HandleClick()
{
    const CVector2 offset = (GetCursorPixel() - m_fieldOrigin).ToVector2();
    const int column = FloatToInt(offset.x / float(m_cellSize.x));
    const int row = FloatToInt(offset.y / float(m_cellSize.y));
    // A long frame runs several steps over the same input, and a press is one click.
    if (!WasClicked() || !m_app.IsLastStep() ||
        !PointInRect({0, 0, m_field.GetWidth(), m_field.GetHeight()}, column, row))
        return;
    const int cell = column + row * m_field.GetWidth();
    if (!m_field.At(cell))
        return;

    // A click on a pipe that is still turning sends it on a quarter further from where it is.
    CPipeCell& turned = m_cells[cell];
    ++turned.quarters;
    turned.angle.Follow(
        MakeTween(m_timeline, turned.angle.Get(), static_cast<float>(turned.quarters) * kHalfPi, 0, kTurnTime, 0, 1));
    m_field.At(cell)->Turn();
    UpdateFlow();
    m_solved = m_field.IsSolved();
}

// The praise comes as the last pipe stands still, not once the water and the glow have settled: the caption
// would otherwise come so late that a player takes the still field for no win at all. They go on beneath it.
void CMiniGamePipes::StepWin(bool over)
{
    if (!over && std::ranges::none_of(m_cells, [](const CPipeCell& cell) { return cell.angle.IsRunning(); }))
        Complete();
    if (!m_winAlpha.IsRunning() && m_winAlpha.Get() == 0 && std::ranges::none_of(m_cells, &CPipeCell::IsAnimating))
        m_winAlpha.Follow(MakeTween(m_timeline, 0, 1, 0, kWinFadeTime, 0, 1));
    m_winAlpha.Step();
}

void CMiniGamePipes::Draw()
{
    Graphics::CDrawList list = MakeStrictlyClippedList(GetGraphics(), m_clip);
    m_placeFile->DrawLayerObjects(list, *m_background, 0, 0, m_alpha);
    for (int index = 0; const CPipeCell& cell : m_cells)
    {
        const CVector2 center = GetCellCenter(index++).ToVector2();
        if (!cell.sprite)
            continue;
        Graphics::DrawItem tile = cell.sprite->At(center).Centered().Rotated(cell.angle.Get()).Smooth();
        list.Draw(tile.WithFrame(kPipeFrame));
        list.Draw(tile.WithFrame(kWaterFrame).Colored(PackedWhiteWithAlpha(cell.fill.Get())));
    }
    DrawOpenEnds(list);
    list.Flush(false);
    if (m_solved)
        m_placeFile->DrawLayerObjects(list, *m_overlay, 0, 0, m_winAlpha.Get());
}

void CMiniGamePipes::DrawOpenEnds(Graphics::CDrawList& list) const
{
    if (IsCompleted())
        return;
    // A pipe that is turning shows its ends once it stands still.
    for (int index = 0; const CPipeCell& cell : m_cells)
    {
        const unsigned open = m_field.GetOpenEnds(index);
        const CVector2 center = GetCellCenter(index++).ToVector2();
        if (!cell.sprite || cell.angle.IsRunning() || cell.fill.Get() <= 0)
            continue;
        for (const auto& [end, direction] : kEndDirections)
            if (open & end)
            {
                const CVector2 reach(direction.x * float(m_cellSize.x), direction.y * float(m_cellSize.y));
                list.Draw(
                    PieceAt(*m_openEnd, center + reach * kOpenEndReach).Colored(PackedWhiteWithAlpha(cell.fill.Get())));
            }
    }
}
