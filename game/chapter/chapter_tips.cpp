#include "game/chapter/chapter_tips.h"

#include "engine/controls/base_control.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "game/common/tip_frame.h"
#include "game/interface/inventory_frame.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_layer_node.h"

#include <algorithm>

using namespace Engine;

namespace
{
/// From the bottom right corner of the back button.
constexpr CPoint kBackTipOffset{-120, -35};
/// From the centre of the coin counter.
constexpr CPoint kCoinsTipOffset{0, -30};
/// From the top right corner of the chest.
constexpr CVector2 kSearchTipOffset{100, 20};

BalloonPlacement PlaceAt(CPoint point, BalloonAnchor anchor, TipTail tail)
{
    return {point, anchor, static_cast<int>(tail)};
}
} // namespace

void CChapterTips::ShowBackTip()
{
    if (std::exchange(m_game.GetProfile().backHintShown, true))
        return;
    const CPoint corner = m_game.GetHud().GetControl(HudControl::Back).GetScreenRect().BottomRight();
    m_game.GetNotices().ShowMessageBalloon(
        m_game.GetText("HINT_BACK"), PlaceAt(corner + kBackTipOffset, BalloonAnchor::TopLeft, TipTail::LeftBottom));
}

void CChapterTips::ShowCoinsHint()
{
    if (m_game.IsFullAuto())
        return;
    m_coinsHintShown = true;
    const CVector2 center = m_game.GetInventoryPanel().GetFrame().GetCoinWindow().ToRectF().Center();
    const CPoint point = CPoint::FromVector2(m_game.GetView().GetInterface().ToScreen(center)) + kCoinsTipOffset;
    m_game.GetNotices().ShowMessageBalloon(m_game.GetText("HINT_COINS"),
                                           PlaceAt(point, BalloonAnchor::BottomCenter, TipTail::Top));
}

void CChapterTips::ShowSearchTip(const CLocation& location)
{
    const bool byPictures = location.GetHiddenObjectList().IsPictureList();
    if (!m_game.GetProfile().classicHintShown)
    {
        ShowClassicHiddenObjectTip();
        m_pictureListTipShown = m_pictureListTipShown || byPictures;
        return;
    }
    // A list of pictures is not the list of names that the player knows. One who has found some of it already, before
    // leaving the chapter, has seen how it goes.
    const CHiddenObjectList& list = location.GetHiddenObjectList();
    const bool begun = std::ranges::any_of(list.GetObjects(), [](const CQuestObject* object) { return object->found; });
    if (!byPictures || begun || m_game.IsFullAuto() || std::exchange(m_pictureListTipShown, true))
        return;
    // Where the panel cannot show every picture at once, it fills up again as things are found: only then is that said.
    const auto shown = std::ranges::count_if(list.GetEntries(), &CHiddenObjectList::Entry::IsShown);
    const bool refills = shown > m_game.GetInventoryPanel().GetLayout().pictureCells;
    m_game.GetNotices().ShowMessageBalloon(m_game.GetText(refills ? "PICTURE_HO_REFILL_HINT" : "PICTURE_HO_HINT"),
                                           PlaceBySearchedChest());
}

void CChapterTips::ShowClassicHiddenObjectTip()
{
    if (m_game.IsFullAuto() || std::exchange(m_game.GetProfile().classicHintShown, true))
        return;
    m_game.GetNotices().ShowMessageBalloon(m_game.GetText("CLASSIC_HO_HINT"), PlaceBySearchedChest());
}

BalloonPlacement CChapterTips::PlaceBySearchedChest() const
{
    const CPlaceLayerNode* layer = m_game.GetCurrentLocation()->GetPlace().FindLayer("bg");
    const CPlaceObjectNode* chest = layer ? layer->FindObject("chest_quest") : nullptr;
    if (!chest)
        return {};
    const CRectF bounds = chest->GetBounds();
    const CVector2 point =
        m_game.GetView().GetLocation().ToScreen(CVector2(bounds.right, bounds.top) + kSearchTipOffset);
    return PlaceAt(CPoint::FromVector2(point), BalloonAnchor::BottomCenter, TipTail::LeftTop);
}

void CChapterTips::DisableTips()
{
    CGamePlayerProfile& profile = m_game.GetProfile();
    profile.backHintShown = profile.classicHintShown = true;
    if (Tutorial* tutorial = m_game.GetTutorial())
        tutorial->Finish();
}
