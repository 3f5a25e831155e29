#include "game/minigames/garden.h"

#include "engine/core/format.h"
#include "engine/graphics/text_object.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file.h"

#include <set>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

CGardenButterfly* AsGardenButterfly(CGardenObject& item)
{
    return dynamic_cast<CGardenButterfly*>(&item);
}

} // namespace

void CMiniGameGarden::Start()
{
    MiniGameBase::Start();
    LoadItems();
    const CRectF panel = Checked().Object("panel", "panel2").GetBounds();
    m_grounds.panelPoint = {panel.left, panel.Center().y};
    Checked().Layer("panel_icons");
    m_workspace = Checked().Rect("workspace", "rect");
    m_grounds.roam = m_workspace.ToRectF();
    ShuffleOrder();
    LoadFlightPath();
    m_effects = LoadChapterGlimFile("garden");
    m_countPlate.Load(GetMenuDialog(), m_fontSmall.Get(), m_app.GetString("MINIGAME_GARDEN_COUNTER"), CountKinds());
    m_countPlate.Show(0);
    m_app.RunLoadingJob(false);
}

void CMiniGameGarden::LoadItems()
{
    const PlaceChecks place = Checked();
    int group = 0;
    // A group without items has nothing to collect and is passed over.
    for (CPlaceObjectNode& kind : place.Layer("parts").GetObjects())
    {
        for (CPlaceObjectNode& object : place.Children(kind))
        {
            m_items.push_back(std::make_unique<CGardenObject>(object, group));
            m_grounds.perches.push_back(object.GetCenter());
        }
        ++group;
    }
    for (CPlaceObjectNode& kind : place.Layer("butterfly").GetObjects())
    {
        for (CPlaceObjectNode& object : place.Children(kind))
        {
            // A butterfly flies to one of the parts.
            place.Require(!m_grounds.perches.empty(), "butterflies need an item in layer 'parts' to fly to");
            m_items.push_back(std::make_unique<CGardenButterfly>(object, group, m_grounds));
        }
        ++group;
    }
    // The panel always shows one item.
    place.Require(!m_items.empty(), "layers 'parts' and 'butterfly' hold no item");
}

void CMiniGameGarden::LoadFlightPath()
{
    // The path is scaled to reach the panel by the distance between its ends.
    m_grounds.flightPath = Checked().Curve(Checked().Object("splines", "flypath"), 1);
    const auto& points = m_grounds.flightPath.GetPoints();
    Checked().Require(points.front().position != points.back().position, "'flypath' ends where it starts");
}

void CMiniGameGarden::ShuffleOrder()
{
    while (m_order.size() < m_items.size())
    {
        const CGardenObject* item = m_items[DrawGardenIndex(m_items.size())].get();
        if (std::ranges::find(m_order, item) == m_order.end())
            m_order.push_back(item);
    }
    m_wanted = m_order.front();
}

void CMiniGameGarden::Unload()
{
    m_wanted = nullptr;
    m_order.clear();
    m_items.clear();
    MiniGameBase::Unload();
    if (m_effects)
        m_effects->ClearEmitters();
}

int CMiniGameGarden::CountLeft(int group) const
{
    return static_cast<int>(std::ranges::count_if(
        m_items, [&](const auto& item) { return item->GetGroup() == group && !item->IsCollected(); }));
}

int CMiniGameGarden::GetPanelCount() const
{
    // A skip counts the game solved, as the frame's plate shows.
    return IsCompleted() ? 0 : CountLeft(GetWantedGroup());
}

int CMiniGameGarden::CountKinds() const
{
    std::set<int> kinds;
    for (const auto& item : m_items)
        kinds.insert(item->GetGroup());
    return static_cast<int>(kinds.size());
}

int CMiniGameGarden::CountKindsGathered() const
{
    std::set<int> left;
    for (const auto& item : m_items)
        if (!item->IsCollected())
            left.insert(item->GetGroup());
    return CountKinds() - static_cast<int>(left.size());
}

void CMiniGameGarden::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    // A long frame is cut into several steps, and the butterflies fly on in each. A click is taken once a frame, in its
    // first step, while everything still stands where the last frame showed it to the player.
    if (IsInputBlocked())
        return;
    m_grounds.timeline = m_timeline;

    const bool clicked = WasClicked() && m_app.IsFirstStep();
    const CVector2 cursor = GetCursorPos();
    const int group = GetWantedGroup();
    m_grounds.wantedGroup = group;
    // Butterflies settle on the things to gather, so a click on a wanted thing that one of another kind sits on
    // gathers the thing and sends the butterfly off.
    bool answered = clicked && ScareButterfliesAt(cursor, group);
    for (const auto& item : m_items)
    {
        if (item->IsDone())
            continue;
        if (clicked && item->GetGroup() == group && !item->IsCollected() && item->HitTest(cursor))
        {
            item->Collect();
            answered = true;
            OnObjectCollected(item->GetGroup());
        }
        item->Update(m_grounds);
    }
    // A click beside a butterfly, or on a thing of another kind, would otherwise pass unseen.
    if (clicked && !answered && !IsCompleted() && m_workspace.ToRectF().Contains(cursor))
        SpawnEffect(*m_effects, "wrong", cursor);
    // Won at the last click, while the last thing still flies to the panel: whatever closes the frame after keeps it.
    if (std::ranges::all_of(m_order, &CGardenObject::IsCollected))
        Complete();
}

bool CMiniGameGarden::ScareButterfliesAt(CVector2 point, int sparedGroup)
{
    bool scared = false;
    for (const auto& item : m_items)
    {
        CGardenButterfly* butterfly = AsGardenButterfly(*item);
        if (!butterfly || butterfly->GetGroup() == sparedGroup || butterfly->IsCollected() ||
            !butterfly->HitTest(point))
            continue;
        butterfly->Scare(m_grounds);
        scared = true;
    }
    return scared;
}

void CMiniGameGarden::OnObjectCollected(int group)
{
    // Counted at the click, while the thing is still on its way to the panel; the next kind is asked for as the last
    // of this one is clicked, so that the panel never stands without a number.
    m_countPlate.Show(CountKindsGathered());
    if (CountLeft(group) != 0)
        return;
    const auto next = std::ranges::find_if_not(m_order, &CGardenObject::IsCollected);
    if (next != m_order.end())
        m_wanted = *next;
}

void CMiniGameGarden::Draw()
{
    if (CPlaceLayerNode* background = m_placeFile->FindLayer("bg"))
        m_placeFile->DrawLayer(*background);
    // What was caught flies in under the panel, which may already ask for the next kind.
    DrawItems(true);
    DrawPanel();
    DrawItems(false);
    m_effects->DrawEmitters();
}

void CMiniGameGarden::DrawItems(bool collected) const
{
    for (const auto& item : m_items)
    {
        const CPlaceSpriteNode* picture = item->FindPicture();
        if (item->IsDone() || item->IsCollected() != collected || !picture)
            continue;
        // Butterflies stay inside the workspace, and an empty one hides them.
        CDrawList list = AsGardenButterfly(*item) ? MakeStrictlyClippedList(GetGraphics(), m_workspace)
                                                  : MakeClippedList(GetGraphics(), CRect());
        DrawItem piece = PieceAt(*picture, item->GetPosition()).Rotated(item->GetRotation());
        piece.scale.x *= item->GetWingSpread();
        list.Draw(piece);
        list.Flush();
    }
}

void CMiniGameGarden::DrawPanel() const
{
    CDrawList list(GetGraphics());
    const CPlaceSpriteNode* picture = m_wanted->FindPicture();
    if (picture)
        list.Draw(PieceAt(*picture, m_grounds.panelPoint));
    list.Flush();
    const int left = GetPanelCount();
    if (left == 0)
        return;

    constexpr TextFlags kCentered = TextFlag::Center | TextFlag::VCenter;
    const CString count = FormatString(" %d", left);
    CTextObject text(list);
    text.SetFont(m_fontSmall);
    const auto pictureWidth = static_cast<float>(picture ? picture->GetDrawParams()->GetFrameWidth() : 0);
    const float shift = pictureWidth / 2 + text.MeasureText(count.AsView(), 0).x;
    text.Layout(count.AsView(), m_grounds.panelPoint + CVector2(shift, 0), {0, 0}, {1, 1}, kCentered);
    list.Flush();
}
