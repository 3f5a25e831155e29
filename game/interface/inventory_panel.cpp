#include "game/interface/inventory_panel.h"

#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/geometry/curves.h"
#include "engine/input/mouse.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/share_of_time.h"
#include "game/chapter/tutorial_balloon.h"
#include "game/common/game_services.h"
#include "game/common/timeline.h"
#include "game/interface/inventory_frame.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_tip.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_layer_node.h"

#include <algorithm>

using namespace Engine;

namespace
{
constexpr int kCellTopOffset = 3;
/// A picture list reaches this much further than the cells.
constexpr int kPictureListOverhang = 50;
/// Cells per second.
constexpr float kSlideSpeed = 3.0f;

/// The layout divides by the width of both kinds of cell, and hit testing by the height of a plain one. A flipped
/// cell has a negative side.
CPoint GetCellSize(const CPlaceLayerNode& layer, std::string_view name, bool dividesByHeight)
{
    const CPoint size = layer.GetObject(name).GetPixelRect().Size();
    if (size.x == 0 || (dividesByHeight && size.y == 0))
        throw CException("Object '%s' in place file '%s' has no size", name, layer.GetPlaceFile().GetName());
    return size;
}
} // namespace

CInventoryPanel::CInventoryPanel(CPartGame& game)
    : CChapterComponent(game), m_list(std::make_unique<CInventoryList>(game)),
      m_frame(std::make_unique<CInventoryFrame>(game)), m_tip(std::make_unique<CInventoryTip>(game))
{
}

CInventoryPanel::~CInventoryPanel() = default;

void CInventoryPanel::Load()
{
    Layout();
    m_tip->Load();
}

void CInventoryPanel::Layout()
{
    const CPlaceLayerNode& layer = m_game.GetResources().places.game->GetLayer("game");
    const CSettings& tuning = m_game.GetSettings();
    const int height = layer.GetObject("inventory").GetPixelRect().Height();

    InventoryLayout& layout = m_layout;
    layout.cellSize = GetCellSize(layer, "inventory_cell", true);
    layout.pictureCellSize = GetCellSize(layer, "inventory_picture_cell", false);
    layout.menuWidth = tuning.GetInt("inventory_one_menu_width");
    layout.decorWidth = tuning.GetInt("inventory_one_decor_width");
    layout.upperBorderHeight = tuning.GetInt("inventory_upper_border_height");

    const int fitting = (m_game.GetView().GetScreenSize().x - 2 * layout.menuWidth) / layout.cellSize.x;
    layout.visibleCells = std::max(std::min(fitting, tuning.GetInt("inventory_max_items")), 0);
    const int width = layout.visibleCells * layout.cellSize.x;
    layout.cellArea = {layout.decorWidth, 0, layout.decorWidth + width, height};
    layout.panelRect = {layout.cellArea.left - layout.menuWidth, 0, layout.cellArea.right + layout.menuWidth, height};
    layout.pictureCells = (width + kPictureListOverhang) / layout.pictureCellSize.x;
    layout.pictureMargin = (width + kPictureListOverhang) % layout.pictureCellSize.x / 2;

    m_list->LayoutListSlots();
    m_frame->PlaceCoinWindow();
    m_zoomTime = tuning.GetFloat("quest_inventory_items_zoom_speed");
    m_zoomAmount = tuning.GetFloat("quest_inventory_items_zoom_amount_max");
    // A wider screen has more cells, and the scroll buttons may be gone.
    m_firstVisible = std::min(m_firstVisible, GetMaxFirstVisible());
}

void CInventoryPanel::Step(bool showList, bool updateZoom, double time, double step)
{
    UpdateScrolling();
    const auto hasFinished = [](const Effect& effect) { return effect.instance->finished; };
    std::erase_if(m_arrivalEffects, hasFinished);
    std::erase_if(m_cellEffects, hasFinished);
    m_frame->Step(step);
    UpdateItems(updateZoom, static_cast<float>(step));
    m_list->Step(showList, step);
    m_tip->UpdateFade(time, step);
}

void CInventoryPanel::UpdateScrolling()
{
    if (m_scrollSlide && m_scrollSlide->IsFinished())
        m_scrollSlide.Reset();
    if (m_pendingScrollSteps != 0 && !m_scrollSlide)
    {
        --m_pendingScrollSteps;
        Scroll(m_scrollDirection, true);
    }
}

void CInventoryPanel::UpdateItems(bool updateZoom, float step)
{
    const float shadowChange = ShareOfTime(step, m_game.GetSettings().GetFloat("inventory_shadow_fade_time"));
    const float zoomChange = ShareOfTime(step, m_zoomTime);
    for (CInventoryItem& item : m_items)
    {
        item.shadowAlpha = item.object == m_selected ? ClampUnit(item.shadowAlpha - shadowChange) : 1.0f;
        item.slide = ClampUnit(item.slide - kSlideSpeed * step);
        if (!updateZoom)
            continue;
        item.zoom = ClampUnit(item.zoomPulse ? item.zoom + zoomChange : item.zoom - zoomChange);
        if (item.zoom == 1.0f)
            item.zoomPulse = false;
    }
}

float CInventoryPanel::GetLift(const CInventoryItem& item) const
{
    return Geometry::EaseInOutQuad(item.zoom) * m_zoomAmount;
}

bool CInventoryPanel::UpdateHover(CPoint point, double step)
{
    m_hoverPoint = point;
    m_hoveredCell = CellAt(point);
    // While an object follows the cursor the tip names none. A picture that still slides into its cell is named where
    // it is drawn.
    const bool named = !m_selected && m_hoveredCell != kNoCell;
    CQuestObject* object = named ? FindPictureAt(GetPicturesNow(), point) : nullptr;
    if (m_tip->Hover(named, object, step))
        m_items[IndexOf(*object)].zoomPulse = true;
    return m_hoveredCell != kNoCell;
}

void CInventoryPanel::OnClick(bool cancel, CPoint point, double time, double step)
{
    if (cancel)
    {
        Deselect(true);
        m_game.PlayGameSound("hidden_item_cancel");
        return;
    }

    CQuestObject* pressed = FindPictureAt(GetPicturesUnderPress(), point);
    if (!pressed || !Contains(*pressed))
        return;
    if (const Tutorial* tutorial = m_game.GetTutorial();
        tutorial && !tutorial->IsClickAllowed(pressed->GetBlockName(), Tutorial::kNone, true))
        return m_game.GetTutorialBalloon().AnswerRefusedPress();
    // A thing of parts is held only once they are all found; the press says how many are, once none is on its way
    // to be counted.
    if (!pressed->IsCounterComplete())
    {
        const auto onItsWay = [](const CQuestObject* part) { return part->GetFlight().IsFlying(); };
        if (pressed->counter.value > 0 && std::ranges::none_of(pressed->countedUnits, onItsWay))
            m_game.GetMessageLine().ShowMessage(
                FillText(m_game.GetText("INVENTORY_PARTS_MISSING"),
                         {std::string_view(pressed->settings.displayName), pressed->counter.value,
                          static_cast<int>(pressed->countedUnits.size())}));
        return;
    }
    if (!CanSelect(*pressed))
        return;
    CQuestObject& object = *pressed;
    if (&object == m_selected)
        return Deselect(true);

    // The logic that a landing sets off may take the object away again.
    object.FinishFlight(false, time, step);
    const int index = IndexOf(object);
    if (index == kNoCell)
        return;

    if (!m_scrollSlide && m_pendingScrollSteps == 0)
    {
        if (m_selected)
            Deselect(true);
        Select(object);
    }
    const auto lift = static_cast<float>(FloatToInt(GetLift(m_items[index])));
    m_grabOffset = CPoint::FromVector2(GetCellPosition(index) - point.ToVector2() - CVector2(lift, lift));

    if (Tutorial* tutorial = m_game.GetTutorial(); tutorial && m_selected)
        tutorial->OnObjectClicked(m_selected->GetPlaceObject().GetName());
}

void CInventoryPanel::RememberWhatIsShown(int64_t polls)
{
    m_shownPictures.Remember(polls, GetPicturesNow());
}

std::vector<CInventoryPanel::ShownPicture> CInventoryPanel::GetPicturesNow() const
{
    std::vector<ShownPicture> pictures;
    for (int index = 0; index < GetItemCount(); ++index)
        pictures.push_back(
            {m_items[index].object, GetCellPosition(index).x - static_cast<float>(m_layout.cellSize.x / 2)});
    return pictures;
}

// A used object's followers are drawn where they stood and slide into their new cells, and a scroll slides them all:
// the player aims at a picture, not at a cell.
CQuestObject* CInventoryPanel::FindPictureAt(const std::vector<ShownPicture>& pictures, CPoint point) const
{
    if (CellAt(point) == kNoCell)
        return nullptr;
    const auto x = static_cast<float>(point.x);
    const auto width = static_cast<float>(m_layout.cellSize.x);
    const auto under = std::ranges::find_if(pictures.rbegin(), pictures.rend(), [&](const ShownPicture& picture) {
        return x >= picture.left && x < picture.left + width;
    });
    return under == pictures.rend() ? nullptr : under->object;
}

// A press that waited in the mouse's queue behind other changes is read frames after it was made, when the pictures
// may have slid a cell on. Without a record of that frame, the pictures stand where they are drawn now.
std::vector<CInventoryPanel::ShownPicture> CInventoryPanel::GetPicturesUnderPress() const
{
    const std::vector<ShownPicture>* shown =
        m_shownPictures.FindAt(m_game.GetApplication().GetMouse().GetPollsBeforeChange());
    return shown ? *shown : GetPicturesNow();
}

bool CInventoryPanel::CanSelect(const CQuestObject& object) const
{
    return !object.GetFlight().IsTravelling() && object.IsCounterComplete();
}

void CInventoryPanel::Select(CQuestObject& object)
{
    if (object.inUse)
        return;
    m_selected = &object;
    m_selectedSeenAt.reset();
    m_game.PlayGameSound("hidden_item_select");
    if (object.attachedEffect)
    {
        object.attachedEffect->Reset();
        object.attachedEffect->emit = false;
    }
}

void CInventoryPanel::Deselect(bool flyBack)
{
    if (flyBack && m_selected && !m_selected->IsFlying())
    {
        const CPoint hand = m_game.GetApplication().GetMouse().GetPosition() + m_grabOffset;
        m_selected->StartFlyToInventory(
            {.cell = IndexOf(*m_selected), .returning = true, .start = m_selectedSeenAt.value_or(hand.ToVector2())});
    }
    m_tip->Hide();
    m_selected = nullptr;
}

void CInventoryPanel::Serialize(CArchive& archive)
{
    const CQuestObjectList& objects = m_game.GetQuestObjects();
    std::vector<int32_t> indices;
    for (const CInventoryItem& item : m_items)
        indices.push_back(objects.GetSaveIndex(item.object));
    archive.SerializeVector(indices);
    if (archive.IsWriting())
        return;

    m_items.clear();
    m_selected = nullptr;
    for (const int32_t index : indices)
        if (index != -1)
            m_items.push_back({.object = &objects.GetBySaveIndex(index)});
}

int CInventoryPanel::IndexOf(const CQuestObject& object) const
{
    const auto item = std::ranges::find(m_items, &object, &CInventoryItem::object);
    return item == m_items.end() ? kNoCell : static_cast<int>(item - m_items.begin());
}

int CInventoryPanel::FindOrAddObject(CQuestObject& object, bool* added)
{
    const bool isNew = !Contains(object);
    if (added)
        *added = isNew;
    CQuestObject& shown = isNew && object.holder ? *object.holder : object;
    if (!Contains(shown))
    {
        m_items.push_back({.object = &shown});
        if (GetItemCount() > m_layout.visibleCells)
            ScrollToEnd();
    }
    return IndexOf(shown);
}

int CInventoryPanel::TakeObject(CQuestObject& object, bool fly, bool quiet)
{
    const int index = FindOrAddObject(object);
    if (fly)
    {
        if (object.holder)
            AddPendingUnit(object);
        else
            object.GetFlight().SetItemEffectCell(index);
        object.StartFlyToInventory({.cell = index});
    }
    else if (!object.holder && !quiet && !object.attachedEffect)
        AttachItemEffect(index);
    return index;
}

void CInventoryPanel::RemoveObject(const CQuestObject& object)
{
    if (!Contains(object))
        return;
    if (m_selected == &object)
        Deselect(false);
    if (object.attachedEffect)
        object.attachedEffect->emit = false;
    while (Contains(object))
        EraseItem(IndexOf(object));
    if (m_firstVisible > GetMaxFirstVisible())
        ScrollToEnd();
}

void CInventoryPanel::ReplaceObject(const CQuestObject& object, CQuestObject& replacement)
{
    const int index = IndexOf(object);
    if (index == kNoCell || Contains(replacement))
        return RemoveObject(object);
    if (m_selected == &object)
        Deselect(false);
    if (object.attachedEffect)
        object.attachedEffect->emit = false;
    m_items[index] = {.object = &replacement, .slide = m_items[index].slide};
}

void CInventoryPanel::EraseItem(int index)
{
    float slide = m_items[index].slide;
    for (auto item = m_items.erase(m_items.begin() + index); item != m_items.end(); ++item)
    {
        if (item->object->IsFlying())
            item->object->GetFlight().MoveUpOneCell();
        item->slide += ++slide;
    }
}

void CInventoryPanel::RemovePendingUnit(const CQuestObject& object)
{
    std::erase(m_pendingUnits, &object);
}

void CInventoryPanel::LandPendingUnits(double time, double step)
{
    // A landing takes its unit off the list, and its logic may put others on it.
    for (CQuestObject* unit : std::exchange(m_pendingUnits, {}))
        unit->FinishFlight(true, time, step);
}

int CInventoryPanel::CellAt(CPoint point) const
{
    if (!PointInRect(m_layout.cellArea, point))
        return kNoCell;
    const CPoint offset = point - m_layout.cellArea.TopLeft();
    const int cell = offset.x / m_layout.cellSize.x + offset.y / m_layout.cellSize.y * m_layout.visibleCells;
    return cell < m_layout.visibleCells ? m_firstVisible + cell : kNoCell;
}

CVector2 CInventoryPanel::GetCellPosition(int index) const
{
    const CPoint size = m_layout.cellSize;
    float slide = HasItem(index) ? m_items[index].slide * static_cast<float>(size.x) : 0.0f;
    if (m_scrollSlide)
        slide += m_scrollSlide->GetValue();
    const CPoint center =
        m_layout.cellArea.TopLeft() + size / 2 + CPoint(size.x * (index - m_firstVisible), kCellTopOffset);
    return center.ToVector2() + CVector2(slide, 0);
}

CVector2 CInventoryPanel::GetCellScreenPosition(const CQuestObject& object) const
{
    return Contains(object) ? m_game.GetView().GetInterface().ToScreen(GetCellPosition(IndexOf(object))) : CVector2();
}

std::optional<CPoint> CInventoryPanel::FindCellOfNamedObject(std::string_view name) const
{
    std::optional<CPoint> point;
    for (const CInventoryItem& item : m_items)
        if (item.object->GetBlockName() == name)
            point = CPoint::FromVector2(GetCellScreenPosition(*item.object));
    return point;
}

int CInventoryPanel::GetMaxFirstVisible() const
{
    return std::max(GetItemCount() - m_layout.visibleCells, 0);
}

void CInventoryPanel::Scroll(int direction, bool fast)
{
    if (m_scrollSlide)
        return;
    const int wanted = m_firstVisible + direction;
    m_firstVisible = std::clamp(wanted, 0, GetMaxFirstVisible());
    if (m_firstVisible != wanted)
        return;

    const float seconds = m_game.GetSettings().GetFloat(fast ? "inventory_fast_scroll_time" : "inventory_scroll_time");
    const auto from = static_cast<float>(direction == 1 ? m_layout.cellSize.x : -m_layout.cellSize.x);
    m_scrollSlide = MakeTween(&m_game.GetClock().GetLogicTimeline(), from, 0, 0, seconds, 1.0, 1.0);
}

void CInventoryPanel::ScrollToEnd()
{
    const int distance = GetMaxFirstVisible() - m_firstVisible;
    if (distance == 0)
        return;
    m_scrollDirection = distance > 0 ? 1 : -1;
    m_pendingScrollSteps = std::abs(distance);
}

void CInventoryPanel::AttachItemEffect(int index)
{
    if (HasItem(index))
        AddCellEffect(m_game.GetEffects().CreateInventoryEffect("item_inv_quest"), false, index);
}

void CInventoryPanel::AddCellEffect(EffectRef effect, bool inList, int index)
{
    effect->position = CVector3(inList ? m_list->GetSlotCentre(index).ToVector2() : GetCellPosition(index));
    if (!inList && HasItem(index))
        m_items[index].object->attachedEffect = effect;
    m_cellEffects.push_back({std::move(effect), inList});
}

void CInventoryPanel::AddArrivalEffect(EffectRef effect, bool inList)
{
    m_arrivalEffects.push_back({std::move(effect), inList});
}
