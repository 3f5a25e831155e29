#include "game/chapter/lock_praise.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/common/caption_plate.h"
#include "game/common/game_services.h"
#include "game/common/screen_drawing.h"
#include "game/objects/quest_logic_object.h"
#include "sdk/place/place_file.h"

#include <algorithm>

using Engine::CRectF;
using Engine::CVector2;

namespace
{

/// As long as a mini-game's caption takes to come and to go.
constexpr double kFadeSeconds = 0.5;
/// As long as the story waits after a win before it closes a close-up: a close-up that it leaves open, or a room,
/// would otherwise stay covered where the player looks next.
constexpr double kStandSeconds = 2.5;
constexpr double kWholeSeconds = 2 * kFadeSeconds + kStandSeconds;

/// A close-up's frame, or the whole of a room.
CRectF GetPlaceArea(const CLocation& location)
{
    const CPlaceFile& place = location.GetPlace();
    const CRectF whole(0, 0, static_cast<float>(place.GetWidth()), static_cast<float>(place.GetHeight()));
    return location.GetBackgroundPlace() ? location.FindFrame().value_or(whole) : whole;
}

} // namespace

void CLockPraise::Praise(const CLocation& location, const CQuestLogicObject& lock)
{
    if (m_block == &lock.GetBlock())
    {
        // A lock that still shows its win keeps the plate whole until it is solved, from which the story waits.
        if (m_location && !lock.IsSolved())
            m_seconds = std::min(m_seconds, kFadeSeconds);
        return;
    }
    Say(location, lock.GetBlock(), lock.IsSkipped() ? "MINIGAME_PUZZLE_SKIP" : "MINIGAME_PUZZLE_COMPLETE");
}

void CLockPraise::PraiseSearch(const CLocation& scene, const LogicSDK::CLogicBlock& search)
{
    Say(scene, search, "MINIGAME_PUZZLE_COMPLETE");
}

void CLockPraise::Say(const CLocation& location, const LogicSDK::CLogicBlock& block, std::string_view textName)
{
    m_block = &block;
    m_location = &location;
    m_seconds = 0;
    m_heldFromWin = m_game.GetStepState().leftDown;
    m_text = m_game.GetApplication().GetString(textName);
}

void CLockPraise::Clear()
{
    m_text = {};
    m_location = nullptr;
}

void CLockPraise::Hurry()
{
    // Still fading in, it fades out from the same alpha.
    m_seconds =
        m_seconds < kFadeSeconds ? kWholeSeconds - m_seconds : std::max(m_seconds, kFadeSeconds + kStandSeconds);
}

void CLockPraise::Update(double step)
{
    if (!m_location)
        return;
    m_seconds += step;
    // A win in the middle of a rub or a drag is seen once the hand stops: the plate stands whole until the button
    // that won it comes up, and its time runs from then.
    m_heldFromWin = m_heldFromWin && m_game.GetStepState().leftDown;
    if (m_heldFromWin)
        m_seconds = std::min(m_seconds, kFadeSeconds);
    if (!GetPlacement() || m_seconds >= kWholeSeconds)
        Clear();
}

bool CLockPraise::IsStanding() const
{
    return m_location && m_seconds < kFadeSeconds + kStandSeconds;
}

bool CLockPraise::IsWhole() const
{
    return IsStanding() && m_seconds >= kFadeSeconds;
}

float CLockPraise::GetOwnAlpha() const
{
    const double in = m_seconds / kFadeSeconds;
    const double out = (kWholeSeconds - m_seconds) / kFadeSeconds;
    return Engine::ClampUnit(static_cast<float>(std::min(in, out)));
}

float CLockPraise::GetAlpha() const
{
    const std::optional<Placement> placement = GetPlacement();
    return placement ? placement->alpha * GetOwnAlpha() : 0;
}

std::optional<CLockPraise::Placement> CLockPraise::GetPlacement() const
{
    if (!m_location)
        return std::nullopt;
    const CLocationChange& change = m_game.GetLocationChange();
    LocationView view;
    Placement placement;
    if (change.GetPrevious() == m_location)
    {
        view = change.GetPreviousView();
        // Whether the old location fades out or the screen goes dark over it.
        placement.alpha = change.GetFade();
    }
    else if (change.GetCurrent() == m_location)
    {
        view = m_game.GetView().GetLocationView();
    }
    else
    {
        return std::nullopt;
    }

    // Drawn over the dark from which a location comes in.
    placement.alpha *= 1 - change.GetFadeFromBlack();
    const CRectF place = GetPlaceArea(*m_location);
    const CVector2 screen = m_game.GetView().GetScreenSize().ToVector2();
    const CVector2 topLeft = view.transform.ToScreen(place.TopLeft());
    const CVector2 bottomRight = view.transform.ToScreen(place.BottomRight());
    placement.zoom = place.Width() > 0 ? (bottomRight.x - topLeft.x) / place.Width() : 1;
    // Of a room that is wider than the screen, only what shows.
    placement.area = {std::max(topLeft.x, 0.0f), std::max(topLeft.y, 0.0f), std::min(bottomRight.x, screen.x),
                      std::min(bottomRight.y, screen.y)};
    const CPlaceObjectNode* point = m_location->GetPlace().FindObject("caption");
    placement.point = point ? view.transform.ToScreen(point->GetTransform().position.XY()) : placement.area.Center();
    return placement;
}

std::optional<CLockPraise::Plate> CLockPraise::GetPlate() const
{
    const std::optional<Placement> placement = GetPlacement();
    if (m_text.IsEmpty() || !placement || placement->zoom <= 0)
        return std::nullopt;
    // As large as the location is drawn, so that it stands on the close-up as a caption does on its frame: in screen
    // pixels over the zoom.
    const float zoom = placement->zoom;
    const CRectF area = CRectF::FromPoints(placement->area.TopLeft() / zoom, placement->area.BottomRight() / zoom);
    const float width = CaptionPlate::TextWidthWithin(area.Width());
    const CaptionPlate plate{m_game.GetGraphics(), m_game.GetResources().fonts.large};
    return Plate{plate.Fit(m_text.AsView(), placement->point / zoom, width, area), width, zoom,
                 placement->alpha * GetOwnAlpha()};
}

CRectF CLockPraise::GetPlateRect() const
{
    const std::optional<Plate> plate = GetPlate();
    if (!plate)
        return {};
    const CRectF rect = CaptionPlate{m_game.GetGraphics(), m_game.GetResources().fonts.large}.Measure(
        m_text.AsView(), plate->center, plate->width);
    return CRectF::FromPoints(rect.TopLeft() * plate->zoom, rect.BottomRight() * plate->zoom);
}

void CLockPraise::Draw() const
{
    const std::optional<Plate> plate = GetPlate();
    if (!plate)
        return;
    const ScopedTransform zoomed(m_game.GetGraphics(), {plate->zoom, 0, 0, 0, plate->zoom, 0});
    const ChapterResources& resources = m_game.GetResources();
    CaptionPlate{m_game.GetGraphics(), resources.fonts.large, &resources.sprites.minigame->GetAnimSprite("caption")}
        .Draw(m_text.AsView(), plate->center, plate->width, plate->alpha);
}
