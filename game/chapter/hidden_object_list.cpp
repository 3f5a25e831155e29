#include "game/chapter/hidden_object_list.h"

#include "engine/reflection/settings.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_effects.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/logic_block.h"

#include <algorithm>

using namespace Engine;

namespace
{

constexpr float kDimPerSecond = 0.66f;
/// How far below the middle of its cell a picture hangs.
constexpr float kPictureDrop = 10.0f;

bool IsOutOfReach(const CHiddenObjectList::Entry& entry)
{
    const auto isFoundOrConcealed = [](const CQuestObject* object) { return object->found || object->IsConcealed(); };
    return entry.CountUnfound() > 0 && std::ranges::all_of(entry.objects, isFoundOrConcealed);
}

} // namespace

int CHiddenObjectList::Entry::CountEnabled() const
{
    return static_cast<int>(std::ranges::count(objects, true, &CQuestObject::enabled));
}

int CHiddenObjectList::Entry::CountUnfound() const
{
    return static_cast<int>(std::ranges::count(objects, false, &CQuestObject::found));
}

int CHiddenObjectList::GetEntryCount(int position) const
{
    return position >= 0 && position < std::ssize(m_counts) ? m_counts[static_cast<size_t>(position)] : 0;
}

float CHiddenObjectList::GetStroke(int position) const
{
    return position >= 0 && position < std::ssize(m_strokes) ? m_strokes[static_cast<size_t>(position)] : kNoStroke;
}

std::vector<CHiddenObjectList::Entry*> CHiddenObjectList::GetShownEntries()
{
    std::vector<Entry*> shown;
    for (Entry& entry : m_entries)
    {
        if (entry.IsShown())
            shown.push_back(&entry);
    }
    return shown;
}

void CHiddenObjectList::SetSearch(std::string_view name, CActionObjectBlockHandler* handler)
{
    m_searchName = name;
    m_searchHandler = handler;
}

void CHiddenObjectList::ClearHiddenObjectList()
{
    m_finished = false;
    m_objects.clear();
    m_entries.clear();
    m_strokes.clear();
}

void CHiddenObjectList::AddHiddenObject(CQuestObject& object)
{
    m_objects.push_back(&object);
    const auto entry = std::ranges::find(m_entries, object.settings.displayName, &Entry::name);
    if (entry != m_entries.end())
        return entry->objects.push_back(&object);

    m_entries.push_back({.name = object.settings.displayName, .objects = {&object}});
    m_strokes.push_back(kNoStroke);
}

void CHiddenObjectList::ResetStatistics()
{
    m_time = 0;
    emptyClicks = freezes = hints = 0;
}

void CHiddenObjectList::InitHiddenObjectList(bool pictureList)
{
    ResetStatistics();
    m_pictureList = pictureList;

    // Only in a loaded game has anything been found by now.
    const auto isWanted = [](const CQuestObject* object) { return object->enabled && !object->found; };
    m_counts.clear();
    for (const Entry* entry : GetShownEntries())
        m_counts.push_back(static_cast<int>(std::ranges::count_if(entry->objects, isWanted)));
}

void CHiddenObjectList::Update(double step)
{
    m_time += step;
    const float strokeTime = m_game.GetSettings().GetFloat(m_pictureList ? "picture_hidden_stroke_amount_time"
                                                                         : "hidden_stroke_amount_time");
    const float advance = strokeTime > 0 ? static_cast<float>(step / strokeTime) : kStrokeDrawn;
    const bool dims = !m_pictureList && m_game.GetCurrentLocation() == &m_location;
    const float dimming = static_cast<float>(step) * kDimPerSecond;

    size_t position = 0;
    for (Entry* entry : GetShownEntries())
    {
        if (dims)
            entry->dim = std::clamp(entry->dim + (IsOutOfReach(*entry) ? dimming : -dimming), 0.0f, 1.0f);
        UpdateStroke(position++, *entry, advance);
    }
}

void CHiddenObjectList::UpdateStroke(size_t position, const Entry& entry, float advance)
{
    float& stroke = m_strokes[position];
    if (stroke >= kStrokeDrawn)
    {
        const int left = entry.CountUnfound();
        if (position < m_counts.size())
            m_counts[position] = left;
        if (left != 0)
            stroke = kNoStroke;
    }
    if (stroke != kNoStroke)
        stroke = std::clamp(stroke + advance, 0.0f, kStrokeMaximum);
}

bool CHiddenObjectList::IsHiddenObjectListComplete() const
{
    const auto isGone = [](float stroke) { return stroke >= kStrokeMaximum; };
    return std::ranges::count_if(m_strokes, isGone) == std::ssize(m_counts);
}

void CHiddenObjectList::StrikeOutHiddenItem(int position)
{
    const std::vector<Entry*> shown = GetShownEntries();
    if (m_finished || position < 0 || position >= std::ssize(shown))
        return;

    const auto at = static_cast<size_t>(position);
    if (at < m_counts.size())
        m_counts[at] = shown[at]->CountUnfound();
    CInventoryPanel& panel = m_game.GetInventoryPanel();
    panel.GetList().StartListStroke("item_inv_ho_stroke", position);
    m_strokes[at] = 0;
    if (GetEntryCount(position) == 0)
        panel.AddCellEffect(m_game.GetEffects().CreateInventoryEffect("item_inv_ho"), true, position);
}

void CHiddenObjectList::StrikeOutObject(const CQuestObject& object)
{
    StrikeOutHiddenItem(m_game.GetInventoryPanel().GetList().GetClassicListIndex(m_location, object));
}

void CHiddenObjectList::OnObjectFound(const CQuestObject& object)
{
    if (!m_pictureList)
        StrikeOutObject(object);
}

void CHiddenObjectList::OnObjectLanded(const CQuestObject& object)
{
    if (m_pictureList)
        StrikeOutObject(object);
}

void CHiddenObjectList::CompleteFinishedEntries()
{
    size_t position = 0;
    for (const Entry* entry : GetShownEntries())
    {
        float& stroke = m_strokes[position++];
        if (entry->CountUnfound() == 0)
            stroke = kStrokeMaximum;
    }
}

void CHiddenObjectList::ResetStrokes()
{
    size_t position = 0;
    for (const Entry* entry : GetShownEntries())
    {
        const int left = entry->CountUnfound();
        // A stroke that is cut short here would have brought the count up to date.
        if (m_strokes[position] != kNoStroke && position < m_counts.size())
            m_counts[position] = left;
        m_strokes[position++] = left == 0 ? kStrokeMaximum : kNoStroke;
        if (left != 0 || !m_pictureList)
            continue;
        for (CQuestObject* object : entry->objects)
            object->listEntry.alpha = 0;
    }
}

void CHiddenObjectList::LayoutPictureList()
{
    const CInventoryPanel& panel = m_game.GetInventoryPanel();
    const InventoryLayout& layout = panel.GetLayout();
    const CPoint first = panel.GetList().GetGridCellCentre(0, layout.pictureCellSize);
    const auto spacing = static_cast<float>(panel.GetList().GetGridCellCentre(1, layout.pictureCellSize).x - first.x);
    CVector2 point{static_cast<float>(first.x - layout.pictureMargin), static_cast<float>(first.y) + kPictureDrop};

    size_t position = 0;
    int slot = 0;
    for (const Entry* entry : GetShownEntries())
    {
        const float stroke = m_strokes[position++];
        if (stroke == kStrokeMaximum)
            continue;

        CQuestObject& head = *entry->objects.front();
        head.listEntry.position = point;
        head.listEntry.alpha = stroke < 0 ? 1.0f : std::max(kStrokeDrawn - stroke, 0.0f);
        head.listEntry.highlightOn = slot++ < layout.pictureCells && !head.listEntry.settled;
        if (head.IsFlying())
            head.GetFlight().SetTarget(m_game.GetView().GetInterface().ToScreen(point));
        point.x += spacing * std::min(kStrokeMaximum - stroke, 1.0f);
    }
}

void CHiddenObjectList::OnHiddenObjectListWon()
{
    const CChapterStatistics& statistics = m_game.GetStatistics();
    const CString key = FormatString("HO_WIN_<%s>", m_searchHandler ? m_searchHandler->GetBlock().GetName() : "");
    statistics.SurveyPlayTime(key);
    statistics.SurveyFloat(key + "_TIME", m_time);
    statistics.SurveyInt(key + "_EMPTY_CLICKS", emptyClicks);
    statistics.SurveyInt(key + "_FREEZ", freezes);
    statistics.SurveyInt(key + "_HINT", hints);

    ResetStatistics();
    m_finished = true;
    m_game.GetInventoryPanel().GetList().ClearListStrokes();
    if (CActionObjectBlockHandler* handler = std::exchange(m_searchHandler, nullptr))
        handler->done = true;
}
