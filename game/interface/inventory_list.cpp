#include "game/interface/inventory_list.h"

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/geometry/random.h"
#include "engine/graphics/spr_file.h"
#include "engine/graphics/text_object.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/chapter/share_of_time.h"
#include "game/interface/inventory_frame.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_layer_node.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
using Entry = CHiddenObjectList::Entry;

constexpr int kFirstRowTop = 7;
constexpr float kTextBoxHeight = 768.0f;
constexpr float kMeasureBoxWidth = 1024.0f;
/// From the end of a name to the middle of its count.
constexpr float kSuffixGap = 20.0f;
constexpr float kInvisible = 0.001f;
constexpr int kWidestCount = 99;

/// The slot of the object's entry, and whether it has one.
std::pair<int, bool> FindSlot(const CLocation& location, const CQuestObject& object)
{
    int slot = 0;
    for (const Entry& entry : location.GetHiddenObjectList().GetEntries())
    {
        if (!entry.IsShown())
            continue;
        if (std::ranges::count(entry.objects, &object) > 0)
            return {slot, true};
        ++slot;
    }
    return {slot, false};
}

void MovePen(const EffectRef& pen, const CSpline& path, const CVector2& center, float distance, bool done)
{
    if (!pen)
        return;
    pen->position = CVector3(path.GetPointAtDistance(distance).XY() + center);
    if (done)
        pen->emit = false;
}

/// One entry of a list of words.
struct Line
{
    CString name;
    CVector2 corner;
    CVector2 box;
    float nameWidth = 0;
    int remaining = 0;
    float stroke = 0;

    bool IsStruckOut() const { return remaining == 0 && stroke >= CHiddenObjectList::kStrokeDrawn; }
};

/// The entry in that slot, at that corner of a column so wide.
Line MakeLine(const CHiddenObjectList& list, const Entry& entry, int slot, CVector2 corner, float width,
              CTextObject& ruler)
{
    Line line{.name = entry.objects.front()->GetLocalizedName(),
              .corner = corner,
              .box = {width, kTextBoxHeight},
              .remaining = list.GetEntryCount(slot),
              .stroke = list.GetStroke(slot)};
    line.nameWidth = ruler.MeasureText(line.name, width).x;
    return line;
}

void WriteLine(CGraphics& graphics, const Line& line, const CRefPointer<CFont>& font, float alpha)
{
    CTextObject text(graphics);
    text.SetFont(font);
    text.color = PackedWhiteWithAlpha(alpha);
    text.Layout(line.name, line.corner, line.box, {1, 1}, TextFlag::Center, DrawFlag::Smooth);
    if (line.remaining > 1)
        text.Layout(FormatString("x%i", line.remaining), line.corner + CVector2(line.nameWidth * 0.5f + kSuffixGap, 0),
                    line.box, {1, 1}, TextFlag::Center, DrawFlag::Smooth);
}

void DrawLine(const CPartGame& game, const Line& line, float dim)
{
    const auto& fonts = game.GetResources().fonts;
    const float faintest = game.GetSettings().GetFloat("classic_hidden_text_alpha_fade_min");
    const float alpha = line.IsStruckOut() ? std::max(CHiddenObjectList::kStrokeMaximum - line.stroke, faintest) : 1.0f;
    const bool onlyHighlight = dim > 1.0f - kInvisible;
    if (!onlyHighlight)
        WriteLine(game.GetGraphics(), line, fonts.smallWhite, alpha);
    if (dim >= kInvisible)
        WriteLine(game.GetGraphics(), line, fonts.smallYellow, onlyHighlight ? alpha : alpha * dim);
}

void DrawStrikeOut(const CPartGame& game, const Line& line)
{
    const CDrawParams& sprite = game.GetResources().sprites.game->GetAnimSprite("stroke");
    const float shown = line.stroke - CHiddenObjectList::kStrokeDrawn;
    const float left = line.corner.x + (line.box.x - line.nameWidth) * 0.5f;
    const float middle =
        line.corner.y + static_cast<float>(game.GetResources().fonts.smallWhite->GetLineHeight()) * 0.5f;
    sprite.DrawNow(sprite.At(left + shown * line.nameWidth * 0.5f, middle)
                       .Centered()
                       .Cropped(0, 0, FloatToInt(shown * line.nameWidth), sprite.GetFrameHeight())
                       .Colored(PackedWhiteWithAlpha(shown))
                       .WithFlags(DrawFlag::SmoothBlend));
}
} // namespace

void CInventoryList::LayoutListSlots()
{
    const CSettings& tuning = m_game.GetSettings();
    const CRect& cells = m_game.GetInventoryPanel().GetLayout().cellArea;
    const int perRow = tuning.GetInt("classic_hidden_items_per_row");
    if (perRow == 0)
        throw CException("'classic_hidden_items_per_row' must not be 0");
    m_perRow = perRow;
    m_left = cells.left;
    m_columnWidth = cells.Width() / m_perRow;
    m_lineHeight = m_game.GetResources().fonts.smallWhite->GetLineHeight();
    m_rowHeight = FloatToInt(tuning.GetFloat("classic_hidden_row_height") * static_cast<float>(m_lineHeight));
}

CPoint CInventoryList::GetSlot(int slot) const
{
    // A row is full after that many slots; a negative count never fills one.
    const int column = m_perRow > 0 ? slot % m_perRow : slot;
    const int row = m_perRow > 0 ? slot / m_perRow : 0;
    return {m_left + column * m_columnWidth, kFirstRowTop + row * m_rowHeight};
}

CPoint CInventoryList::GetSlotCentre(int slot) const
{
    return GetSlot(slot) + CPoint(m_columnWidth, m_lineHeight) / 2;
}

int CInventoryList::GetClassicListIndex(const CLocation& location, const CQuestObject& object) const
{
    return FindSlot(location, object).first;
}

CPoint CInventoryList::GetListSlotCentre(const CLocation& location, const CQuestObject& object) const
{
    const auto [slot, found] = FindSlot(location, object);
    return found ? GetSlotCentre(slot) : CPoint();
}

void CInventoryList::Step(bool showList, double step)
{
    const float change = ShareOfTime(step, m_game.GetSettings().GetFloat("classic_ho_inventory_fade_time"));
    m_alpha = ClampUnit(showList ? m_alpha + change : m_alpha - change);
    m_shown = showList || m_alpha > 0;
    if (!m_game.GetApplication().IsFastMode())
        MovePens();
}

void CInventoryList::MovePens() const
{
    const CLocation* location = m_game.GetCurrentLocation();
    if (!location || !location->HasHiddenObjects())
        return;
    for (const Stroke& stroke : m_strokes)
    {
        // An entry with objects left loses its stroke in the very step in which that is drawn.
        const float progress = location->GetHiddenObjectList().GetStroke(stroke.slot);
        const bool done = progress >= CHiddenObjectList::kStrokeDrawn || progress == CHiddenObjectList::kNoStroke;
        const float distance = done ? 1.0f : progress;
        const CVector2 center = GetSlotCentre(stroke.slot).ToVector2();
        MovePen(stroke.pen, stroke.path, center, distance, done);
        MovePen(stroke.secondPen, stroke.path, center, 1.0f - distance, done);
    }
}

void CInventoryList::StartListStroke(std::string_view effectName, int slot)
{
    const CPlaceLayerNode* layer = m_game.GetResources().places.game->FindLayer("ClassicHiddeInvGlimSplines");
    const int pathCount = layer ? layer->GetObjects().GetCount() : 0;
    if (pathCount == 0)
        return;

    const auto makePen = [&] {
        EffectRef pen = m_game.GetEffects().CreateInventoryEffect(effectName);
        pen->position = CVector3(GetSlotCentre(slot).ToVector2());
        return pen;
    };
    Stroke stroke;
    stroke.slot = slot;
    stroke.pen = makePen();
    if (m_game.GetSettings().GetInt("classic_hidden_set_two_line_stroke_emmiters") != 0)
        stroke.secondPen = makePen();
    const int choice = pathCount > 1 ? static_cast<int>(CRandom::Instance().Next() % pathCount) : 0;
    stroke.path = layer->GetObjects()[choice].GetWorldSpline();
    stroke.path.BuildLengthTable();
    m_strokes.push_back(std::move(stroke));
}

void CInventoryList::ClearListStrokes()
{
    for (const Stroke& stroke : m_strokes)
        for (const EffectRef& pen : {stroke.pen, stroke.secondPen})
            if (pen)
                pen->emit = false;
    m_strokes.clear();
}

void CInventoryList::DrawList(const CLocation& location)
{
    const CHiddenObjectList& list = location.GetHiddenObjectList();
    CTextObject ruler(m_game.GetGraphics());
    ruler.SetFont(m_game.GetResources().fonts.smallWhite);

    const auto width = static_cast<float>(m_columnWidth);
    m_groupCounts.clear();
    int slot = 0;
    for (const Entry& entry : list.GetEntries())
    {
        m_groupCounts.emplace_back(entry.CountEnabled(), entry.CountUnfound());
        if (!entry.IsShown())
            continue;
        DrawLine(m_game, MakeLine(list, entry, slot, GetSlot(slot).ToVector2(), width, ruler), entry.dim);
        ++slot;
    }

    // The strokes lie over every name, a later entry's included.
    slot = 0;
    for (const Entry& entry : list.GetEntries())
    {
        if (!entry.IsShown())
            continue;
        if (list.GetEntryCount(slot) == 0 && list.GetStroke(slot) >= CHiddenObjectList::kStrokeDrawn)
            DrawStrikeOut(m_game, MakeLine(list, entry, slot, GetSlot(slot).ToVector2(), width, ruler));
        ++slot;
    }

    for (const Stroke& stroke : m_strokes)
        for (const EffectRef& pen : {stroke.pen, stroke.secondPen})
            if (pen)
                pen->Draw();

    // The chapter draws the counter; a locale that lacks its text fails here all the same.
    GetCounterText(location);

    CInventoryPanel& panel = m_game.GetInventoryPanel();
    panel.GetFrame().RaiseCoinWindow();
    panel.DrawCellEffects(true);
    panel.DrawArrivalEffects(true);
}

CString CInventoryList::GetCounterText(const CLocation& location) const
{
    int total = 0;
    int unfound = 0;
    for (const Entry& entry : location.GetHiddenObjectList().GetEntries())
        if (entry.IsShown())
        {
            total += entry.CountEnabled();
            unfound += entry.CountUnfound();
        }
    return FillText(m_game.GetText("CLASSIC_HO_COUNTER"), {total - unfound, total});
}

CVector2 CInventoryList::MeasureCounterText(std::string_view id) const
{
    CTextObject ruler(m_game.GetGraphics());
    ruler.SetFont(m_game.GetResources().fonts.smallWhite);
    return ruler.MeasureText(FillText(m_game.GetText(id), {kWidestCount, kWidestCount}), kMeasureBoxWidth);
}

CPoint CInventoryList::GetGridCellCentre(int index, CPoint cellSize) const
{
    const InventoryLayout& layout = m_game.GetInventoryPanel().GetLayout();
    const int columns = std::max(layout.visibleCells, 1);
    return layout.cellArea.TopLeft() + cellSize / 2 +
           CPoint(cellSize.x * (index % columns), cellSize.y * (index / columns));
}

bool CInventoryList::IsShownInPictureList(const CLocation& location, const CQuestObject& object) const
{
    const ListEntryState& state = object.listEntry;
    return state.highlightOn && state.alpha * state.highlight > kInvisible &&
           std::ranges::any_of(location.GetHiddenObjectList().GetEntries(),
                               [&](const Entry& entry) { return entry.objects.front() == &object; });
}

void CInventoryList::DrawPictureListHighlights(const CLocation& location) const
{
    for (const Entry& entry : location.GetHiddenObjectList().GetEntries())
    {
        const ListEntryState& state = entry.objects.front()->listEntry;
        const CDrawParams* sprite = entry.objects.front()->GetSprite();
        if (sprite && state.highlightOn)
            sprite->DrawNow(sprite->At(state.position)
                                .WithFrame(sprite->GetFrameCount() - 1)
                                .Centered()
                                .Colored(PackedWhiteWithAlpha(state.alpha * state.highlight))
                                .WithFlags(DrawFlag::SmoothBlend));
    }
}
