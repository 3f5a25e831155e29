#include "tests/support/game/player.h"

#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/location_list.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/quest_object_list.h"
#include "game/common/puzzle_dlg.h"
#include "game/interface/chapter_map.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_object_node.h"

#include <utility>

using Engine::CException;
using Engine::CPoint;
using Engine::CVector2;

namespace Testing
{
namespace
{

constexpr int kOkButton = 1001;
constexpr int kBalloonButton = 1002;

/// A grid over the rectangle, from its middle outwards.
std::vector<CVector2> PointsIn(const Engine::CRectF& bounds)
{
    constexpr int kLines = 15;
    std::vector<CVector2> points;
    for (int row = 0; row < kLines; ++row)
    {
        for (int column = 0; column < kLines; ++column)
            points.emplace_back(bounds.left + bounds.Width() * (static_cast<float>(column) + 0.5f) / kLines,
                                bounds.top + bounds.Height() * (static_cast<float>(row) + 0.5f) / kLines);
    }
    std::ranges::stable_sort(points, {},
                             [&](const CVector2& point) { return (point - bounds.Center()).LengthSquared(); });
    return points;
}

const CQuestObject* TopmostAt(const CPartGame& chapter, const CVector2& point)
{
    const CQuestObject* topmost = nullptr;
    for (const CQuestObject* object : chapter.GetQuestObjects().GetAll())
    {
        if (object->location == chapter.GetCurrentLocation() && object->HitTestPoint(point))
            topmost = object;
    }
    return topmost;
}

} // namespace

CPartGame& Player::Chapter() const
{
    auto* chapter = m_game.App().FindScreen<CPartGame>();
    if (!chapter)
        throw CException("No chapter is running");
    return *chapter;
}

CQuestObject& Player::Object(std::string_view name) const
{
    for (CQuestObject* object : Chapter().GetQuestObjects().GetAll())
    {
        if (object->location == Chapter().GetCurrentLocation() && object->GetPlaceObject().GetName() == name)
            return *object;
    }
    if (CQuestObject* object = Chapter().GetQuestObjects().FindQuestObjectByName(name))
        return *object;
    throw CException("The chapter has no object '%s'", name);
}

std::string Player::Location() const
{
    return std::string(Chapter().GetCurrentLocation()->GetName());
}

bool Player::Sees(std::string_view name) const
{
    const CQuestObject& object = Object(name);
    return object.location == Chapter().GetCurrentLocation() && !object.GetPlaceObject().GetObject().GetInheritedFlag();
}

bool Player::Carries(std::string_view name) const
{
    return std::ranges::any_of(Chapter().GetInventoryPanel().GetItems(), [&](const CInventoryItem& item) {
        return item.object && item.object->GetPlaceObject().GetName() == name;
    });
}

bool Player::Holds(std::string_view name) const
{
    const CQuestObject* held = Chapter().GetInventoryPanel().GetSelected();
    return held && held->GetPlaceObject().GetName() == name;
}

void Player::Click(std::string_view name)
{
    ClickAt(Aim(name));
    Settle();
}

void Player::Hold(std::string_view item)
{
    if (Holds(item))
        return;
    ClickAt(AimAtCell(Object(item)));
    if (!Holds(item))
        throw CException("A click on its cell did not take '%s'", item);
}

void Player::Use(std::string_view item, std::string_view target)
{
    Hold(item);
    ClickAt(Carries(target) ? AimAtCell(Object(target)) : Aim(target));
    Settle();
}

void Player::Press(HudControl button)
{
    const Engine::Controls::CBaseControl& control = Chapter().GetHud().GetControl(button);
    if (!WaitUntil([&] { return control.IsVisible() && control.AcceptsInput(); }))
        throw CException("Button %d of the bar takes no input", button);
    Press(control);
}

void Player::Press(const Engine::Controls::CBaseControl& button)
{
    ClickAt(CPoint::FromVector2(button.GetScreenRect().ToRectF().Center()));
    Settle();
}

void Player::TravelTo(std::string_view name)
{
    if (!Chapter().GetMapScreen().IsOpen())
        Press(HudControl::Map);

    // The map takes no click while new locations appear on it.
    const CPoint point = OnMap(name);
    const auto arrived = [&] {
        ClickAt(point);
        return Chapter().GetMapScreen().IsClosing();
    };
    if (!WaitUntil(arrived, 10))
        throw CException("The map does not lead to '%s'", name);
    Settle();
}

void Player::ReadOn()
{
    constexpr int kMostDialogs = 100;
    for (int count = 0; count < kMostDialogs; ++count)
    {
        Settle();
        if (!m_game.App().FindScreen<CPartGame>())
            return;
        const CChapterNotices& notices = Chapter().GetNotices();
        if (const CPuzzleDlg* balloon = notices.GetMessageBalloon())
            Press(balloon->GetChildByID(kBalloonButton));
        else if (const CPuzzleDlg* result = notices.GetHiddenResultDialog())
            Press(result->GetChildByID(kOkButton));
        else if (const CPuzzleDlg* complete = notices.GetLocationCompleteDialog())
            Press(complete->GetChildByID(kOkButton));
        else if (Chapter().GetCharacterDialog().GetDialog())
            ClickAt({Chapter().GetGraphics().GetWidth() / 2, Chapter().GetGraphics().GetHeight() / 3});
        else
            return;
    }
    throw CException("The dialogs never end");
}

void Player::PointAt(CPoint point)
{
    const CPoint client = m_game.App().GetGraphics().GameToScreen(point);
    m_game.Events().MoveMouse(client.x, client.y);
    if (atOnce)
        ++m_changesAtOnce;
    else
        m_game.Tick(frame);
}

void Player::PressButton()
{
    if (!atOnce)
        return m_game.PressButton();
    m_game.Events().PressButton();
    ++m_changesAtOnce;
}

void Player::ReleaseButton()
{
    if (!atOnce)
        return m_game.ReleaseButton();
    m_game.Events().ReleaseButton();
    // The game reads the changes one a frame.
    for (int change = std::exchange(m_changesAtOnce, 0); change >= 0; --change)
        m_game.Tick(frame);
}

void Player::ClickAt(CPoint point)
{
    PointAt(point);
    m_game.Events().PressButton();
    m_game.Tick(frame);
    m_game.Events().ReleaseButton();
    m_game.Tick(frame);
}

void Player::TapAndMoveOn(CPoint point, CPoint next)
{
    const Engine::Graphics::CGraphics& graphics = m_game.App().GetGraphics();
    for (const CPoint at : {point, next})
    {
        const CPoint client = graphics.GameToScreen(at);
        m_game.Events().MoveMouse(client.x, client.y);
        if (at == point)
        {
            m_game.Events().PressButton();
            m_game.Events().ReleaseButton();
        }
    }
    m_game.Tick(frame);
}

std::vector<uint32_t> Player::PixelsOf(const Engine::CRect& locationRect) const
{
    const GameRunner::Picture screen = m_game.Screenshot();
    std::vector<uint32_t> pixels;
    for (int y = locationRect.top; y < locationRect.bottom; ++y)
        for (int x = locationRect.left; x < locationRect.right; ++x)
        {
            const CPoint pixel = m_game.App().GetGraphics().GameToScreen(OnScreen({x, y}));
            pixels.push_back(screen.At(pixel.x, pixel.y));
        }
    return pixels;
}

CPoint Player::OnScreen(CPoint locationPoint) const
{
    return CPoint::FromVector2(Chapter().GetView().GetLocation().ToScreen(locationPoint.ToVector2()));
}

CPoint Player::Aim(std::string_view name) const
{
    const CQuestObject& object = Object(name);
    const CChapterView& view = Chapter().GetView();
    const CPoint screen = view.GetScreenSize();
    const Engine::CRect scene{0, 0, screen.x, screen.y - Chapter().GetInventoryPanel().GetPanelRect().Height()};

    std::optional<CPoint> covered;
    for (const CVector2& point : PointsIn(object.GetBounds()))
    {
        const CPoint pixel = CPoint::FromVector2(view.GetLocation().ToScreen(point));
        const CVector2 hit = view.GetLocation().FromScreen(pixel.ToVector2());
        if (object.location != Chapter().GetCurrentLocation() || !PointInRect(scene, pixel) ||
            !object.HitTestPoint(hit))
            continue;
        if (TopmostAt(Chapter(), hit) == &object)
            return pixel;
        covered = covered.value_or(pixel);
    }
    if (!covered)
        throw CException("'%s' cannot be clicked in '%s'", name, Location());
    return *covered;
}

CPoint Player::OnMap(std::string_view location) const
{
    const auto& locations = Chapter().GetLocations().GetAll();
    const auto found = std::ranges::find(locations, location, &CLocation::GetName);
    const CPlaceObjectNode* symbol = found == locations.end() ? nullptr : (*found)->settings.mapEntry;
    if (!symbol)
        throw CException("The map does not show '%s'", location);
    return CPoint::FromVector2(Chapter().GetView().GetWorkspace().ToScreen(symbol->GetCenter()));
}

CPoint Player::AimAtCell(const CQuestObject& item)
{
    const CInventoryPanel& panel = Chapter().GetInventoryPanel();
    const int cell = panel.IndexOf(item);
    if (cell == CInventoryPanel::kNoCell)
        throw CException("'%s' is not in the inventory", item.GetPlaceObject().GetName());

    constexpr double kScrollSeconds = 1;
    for (int presses = 0; presses < panel.GetItemCount(); ++presses)
    {
        const int column = cell - panel.GetFirstVisible();
        if (column >= 0 && column < panel.GetLayout().visibleCells)
            break;
        Press(column < 0 ? HudControl::ScrollLeft : HudControl::ScrollRight);
        Wait(kScrollSeconds);
    }
    return CPoint::FromVector2(panel.GetCellScreenPosition(item));
}

void Player::Wait(double seconds)
{
    m_game.Run(seconds, frame);
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    return m_game.RunUntil(condition, seconds, frame);
}

bool Player::IsSettled() const
{
    const CPartGame* chapter = m_game.App().FindScreen<CPartGame>();
    if (!chapter || m_game.App().IsMiniGameRunning())
        return true;

    const CChapterNotices& notices = chapter->GetNotices();
    for (const CPuzzleDlg* dialog : {notices.GetMessageBalloon(), notices.GetHiddenResultDialog(),
                                     notices.GetLocationCompleteDialog(), notices.GetNothingToDoDialog(),
                                     chapter->GetCharacterDialog().GetDialog(), chapter->GetBooks().GetNotebookDialog(),
                                     chapter->GetBooks().GetGuideDialog(), &chapter->GetPauseMenu().GetDialog()})
    {
        if (dialog && dialog->IsVisible() && (dialog->IsFading() || dialog->IsHidden()))
            return false;
    }

    // The box of what a search gave waits, unseen, while the search is praised: the player reads the praise first.
    if (const CPuzzleDlg* result = notices.GetHiddenResultDialog(); result && !result->IsVisible())
        return false;

    // A line that has just come up takes no press until it has stood a moment.
    const CCharacterDialog& talk = chapter->GetCharacterDialog();
    if (talk.GetDialog() && talk.GetDialog()->IsShown() && !talk.IsReadable())
        return false;

    const CMapScreen& map = chapter->GetMapScreen();
    if (map.IsOpen())
        return !map.GetMap().IsFading() && !map.GetMap().IsLeaving();
    const CLocationChange& change = chapter->GetLocationChange();
    const bool changing = change.IsLocationTransitionRunning() || change.IsFadingFromBlack();
    // Under the pause menu the story stands still: only a change of room that had begun goes on.
    if (chapter->GetPauseMenu().IsVisible())
        return !changing;
    return !changing && !chapter->IsCurrentLocationBusy(true) && !chapter->GetScenePlayer().IsAnyScenePlaying(true) &&
           std::ranges::none_of(chapter->GetQuestObjects().GetAll(),
                                [](const CQuestObject* object) { return object->IsFlying() || object->fading; });
}

void Player::Settle()
{
    // Twice running, because one thing may start in the step after another has ended.
    int quietFrames = 0;
    const auto settled = [&] {
        quietFrames = IsSettled() ? quietFrames + 1 : 0;
        return quietFrames > 2;
    };
    if (!WaitUntil(settled))
        throw CException("The chapter does not settle in '%s'", Location());
    if (!onSettled || m_lookingRound)
        return;
    m_lookingRound = true;
    try
    {
        onSettled();
    }
    catch (...)
    {
        m_lookingRound = false;
        throw;
    }
    m_lookingRound = false;
}

} // namespace Testing
