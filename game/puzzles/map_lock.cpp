#include "game/puzzles/map_lock.h"

#include "engine/graphics/draw_list.h"
#include "game/chapter/part_game.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace
{
constexpr int CellAt(int column, int row)
{
    return row * CQuestLogicObjectChapter5MapLock::kColumns + column;
}

constexpr std::array kAnswer{CellAt(6, 0), CellAt(4, 2), CellAt(2, 4)};
constexpr double kGlowsPerSecond = 2;
constexpr double kWrongSeconds = 1;
constexpr double kLightsOutProgress = 0.5;

constexpr int kHoverFrame = 1;
constexpr int kLightFrame = 2;
constexpr int kWrongFrame = 3;
} // namespace

void CQuestLogicObjectChapter5MapLock::Start(CActionObjectBlockHandler&)
{
    const CPlaceLayerNode& field = GetLayer("@field");
    m_cellSprite = &field.GetObject("cub");
    m_field = field.GetObject("field").GetPixelRect();
    m_clip = GetLayer("bg").GetObject("cliprect").GetBounds();
}

CRect CQuestLogicObjectChapter5MapLock::GetCellRect(int index) const
{
    const int width = m_field.Width() / kColumns;
    const int height = m_field.Height() / kRows;
    const int left = m_field.left + index % kColumns * width;
    const int top = m_field.top + index / kColumns * height;
    return {left, top, left + width, top + height};
}

bool CQuestLogicObjectChapter5MapLock::Update(double time, double step)
{
    CQuestLogicObject::Update(time, step);
    const std::optional<int> hovered = UpdateCells(step);
    if (IsSolved() || !IsBlockEnabled())
        return false;

    if (m_rightCells == kAnswer.size())
        UpdateFinale();
    else if (m_wrongTimer)
        UpdateWrongChoice(time, step);
    else if (hovered && IsClicked() && m_game.GetApplication().IsLastStep())
        Choose(*hovered, time);
    return false;
}

std::optional<int> CQuestLogicObjectChapter5MapLock::UpdateCells(double step)
{
    const CVector2 cursor = GetCursor();
    const auto change = static_cast<float>(kGlowsPerSecond * step);
    std::optional<int> hovered;
    for (int index = 0; index < std::ssize(m_cells); ++index)
    {
        CMapLockCell& cell = m_cells[index];
        const bool underCursor = PointInRect(GetCellRect(index), RoundToInt(cursor.x), RoundToInt(cursor.y));
        if (underCursor)
            hovered = index;
        cell.hover.on = underCursor && TakesSquares();
        for (Glow* glow : {&cell.hover, &cell.light, &cell.wrong})
            glow->level = ClampUnit(glow->level + (glow->on ? change : -change));
    }
    return hovered;
}

// Outlined while the chart takes no square (before it begins, while a wrong one is shown, as the course lights up
// and after the win) a square would look like a move that the chart could take. The glows go on fading after the
// win, so that no outline is left standing.
bool CQuestLogicObjectChapter5MapLock::TakesSquares() const
{
    return !IsSolved() && IsBlockEnabled() && !m_wrongTimer && m_rightCells < kAnswer.size();
}

void CQuestLogicObjectChapter5MapLock::Choose(int index, double time)
{
    AnswerClick();
    if (index == kAnswer[m_rightCells])
    {
        m_cells[index].light.on = true;
        ++m_rightCells;
        return;
    }
    m_cells[index].wrong.on = true;
    m_wrongTimer = MakeTween({}, 0, 1, time, kWrongSeconds, 1, 1);
}

void CQuestLogicObjectChapter5MapLock::UpdateWrongChoice(double time, double step)
{
    m_wrongTimer->Update(time, step);
    if (m_wrongTimer->GetProgress() > kLightsOutProgress)
    {
        for (CMapLockCell& cell : m_cells)
            cell.light.on = cell.wrong.on = false;
    }
    if (m_wrongTimer->IsFinished())
    {
        m_wrongTimer = nullptr;
        m_rightCells = 0;
    }
}

// The course stays lit once it is whole: put out, it would look like the answer to a wrong square, and the chart
// would be bare as the win is praised.
void CQuestLogicObjectChapter5MapLock::UpdateFinale()
{
    if (std::ranges::all_of(m_cells, [](const CMapLockCell& cell) { return !cell.light.on || cell.light.level == 1; }))
        SetSolved();
}

void CQuestLogicObjectChapter5MapLock::Draw(float alpha, Graphics::CDrawList& list)
{
    if (!m_cellSprite->IsSprite())
        return;
    list.Flush();
    const ScopedDrawAlpha faded(list.GetGraphics(), alpha);
    const Graphics::DrawRect clip =
        std::exchange(list.clip, {m_clip.left, m_clip.top, m_clip.Width(), m_clip.Height()});
    const bool clipEnabled = std::exchange(list.clipEnabled, true);
    for (int index = 0; index < std::ssize(m_cells); ++index)
        DrawCell(index, list);
    list.clip = clip;
    list.clipEnabled = clipEnabled;
}

void CQuestLogicObjectChapter5MapLock::DrawCell(int index, Graphics::CDrawList& list) const
{
    const Graphics::CDrawParams* sprite = m_cellSprite->AsSpriteObject().GetDrawParams();
    const CMapLockCell& cell = m_cells[index];
    const CRect rect = GetCellRect(index);
    for (const auto& [frame, glow] :
         {std::pair{kHoverFrame, cell.hover}, {kLightFrame, cell.light}, {kWrongFrame, cell.wrong}})
    {
        if (!sprite || glow.level <= 0)
            continue;
        list.Draw(sprite->At((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2)
                      .WithFrame(std::min(frame, sprite->GetFrameCount() - 1))
                      .Centered()
                      .Colored(PackedWhiteWithAlpha(glow.level))
                      .WithFlags(Graphics::DrawFlag::SmoothBlend));
        list.Flush();
    }
}

bool CQuestLogicObjectChapter5MapLock::GetHint(int priority, HintTargets& targets, bool)
{
    if (IsSolved() || !IsBlockEnabled())
        return false;
    targets.push_back(HintAtSheet(priority, "help_compass1"));
    return true;
}
