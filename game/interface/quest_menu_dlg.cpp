#include "game/interface/quest_menu_dlg.h"

#include "engine/core/float_to_int.h"
#include "engine/input/mouse.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/location.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/interface/control_placement.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/inventory_tip.h"
#include "game/interface/quest_inventory_hint.h"
#include "sdk/place/place_file.h"

using Engine::CPoint;
using Engine::CRect;

namespace
{
constexpr CPoint kBackButtonOffset{-7, -3};
/// The text's box within the message's banner: clear of the rosettes at its ends, and lifted onto its art.
constexpr CRect kMessageMargins{36, 16, 36, 40};
constexpr int32_t kMessageGapBesideBack = 10;
constexpr CPoint kCoinTipOffset{15, -15};

CPoint GetCenter(const CRect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
} // namespace

CPoint PanelGeometry::ToScreen(CPoint point) const
{
    const Engine::CVector2 mapped = toScreen.TransformPoint(point.ToVector2());
    return {Engine::RoundToInt(mapped.x), Engine::RoundToInt(mapped.y)};
}

CQuestMenuDlg::CQuestMenuDlg() = default;
CQuestMenuDlg::~CQuestMenuDlg() = default;

void CQuestMenuDlg::CreateHint(CPartGame& game)
{
    m_game = &game;
    m_hint = std::make_unique<CQuestInventoryHint>(game.GetGraphics(),
                                                   game.GetResources().places.game->GetLayer("QuestInventoryHint"));
    SetUpHint();
    m_hint->SetFadeTime(game.GetSettings().GetFloat("quest_hint_fade_time"));
    m_tipCountdown = m_tipDelay = game.GetSettings().GetFloat("quest_hint_start_time");
    m_tipOffset = game.GetSettings().GetFloat("quest_hint_offset");
}

void CQuestMenuDlg::SetUpHint()
{
    namespace TextFlag = Engine::Graphics::TextFlag;
    const ChapterResources& resources = m_game->GetResources();
    m_hint->Setup(*resources.sprites.game, resources.fonts.smallWhite, TextFlag::Center | TextFlag::VCenter,
                  TipTail::None);
}

void CQuestMenuDlg::LayoutHud(const PanelGeometry& panel, int32_t bottomLine)
{
    const CPoint screen = GetScreenSize(*this);
    SetRect(0, 0, screen.x, screen.y);
    LayoutPanelButtons(panel);

    if (CBaseControl* back = FindControl(HudControl::Back))
    {
        const int32_t drop = m_game->GetSettings().GetInt("back_button_y_offset");
        PlaceControl(*back, kBackButtonOffset + CPoint(0, drop), GetSourceSize(*back));
    }
    m_messageBottom = bottomLine;
    LayoutMessageLine(m_messageBesideBack);

    // A tip chooses its side by the screen size that it was set up with.
    SetUpHint();
}

// The back button takes its clicks while a message shows, and stands in the corner in every room that has one, so
// there the message's banner begins beside it, at any size of the screen: nothing of it is drawn over the button.
void CQuestMenuDlg::LayoutMessageLine(bool besideBack)
{
    m_messageBesideBack = besideBack;
    const CBaseControl* back = FindControl(HudControl::Back);
    const int32_t bannerLeft = besideBack && back ? back->GetRect().right + kMessageGapBesideBack : 0;
    const int32_t right = GetScreenSize(*this).x;
    const auto place = [](CBaseControl* control, const CRect& rect) {
        if (control && control->GetRect() != rect)
            control->SetRect(rect);
    };
    place(FindControl(HudControl::MessageLine),
          {bannerLeft + kMessageMargins.left, kMessageMargins.top, right - kMessageMargins.right,
           m_messageBottom - kMessageMargins.bottom});
    place(FindControl(HudControl::MessageFrame), {bannerLeft, 0, right, m_messageBottom});
}

void CQuestMenuDlg::LayoutPanelButtons(const PanelGeometry& panel)
{
    const auto sizeOf = [&](HudControl id) { return FindControl(id) ? FindControl(id)->GetRect().Size() : CPoint(); };
    const std::pair<HudControl, CPoint> corners[] = {
        {HudControl::ScrollLeft, {panel.cells.left - 60, panel.cells.top + 40}},
        {HudControl::ScrollRight, {panel.cells.right - 2, panel.cells.top + 40}},
        {HudControl::Map, {panel.outer.right - 120, 10}},
        {HudControl::Guide, CPoint(panel.cells.right + 65, panel.cells.bottom) - sizeOf(HudControl::Guide)},
        {HudControl::Coins, {GetCenter(panel.outer).x - sizeOf(HudControl::Coins).x / 2, -15}},
        {HudControl::Hint, {panel.outer.right - 107, -21}},
        {HudControl::Notebook, {-5, 14}},
    };
    for (const auto& [id, corner] : corners)
    {
        if (CBaseControl* control = FindControl(id))
            MoveControl(*control, panel.ToScreen(corner));
    }
}

void CQuestMenuDlg::SetEntryText(std::string_view text)
{
    if (CBaseControl* line = FindControl(HudControl::MessageLine))
        line->SetControlText(text);
}

void CQuestMenuDlg::OnUpdate(double, double)
{
    // A mini-game stops the chapter's steps, and the tip's fade with them: a tip that stood, or was fading out, as the
    // frame opened would stay beside the bar for as long as the frame is open, offering a button that takes no click.
    if (m_game && m_game->GetApplication().IsMiniGameRunning())
        m_hint->SetVisible(false);
    m_hoveredID = kNoCommand;
    for (auto id = static_cast<int32_t>(HudControl::Coins); id <= static_cast<int32_t>(HudControl::ScrollRight); ++id)
    {
        const CBaseControl* child = FindChildByID(id);
        if (!child || !child->IsHovered())
            continue;
        m_hoveredID = id;
        if (const CPlaceObjectNode* source = child->GetPlaceObject())
            m_hoveredCenter = GetCenter(source->GetPixelRect());
    }
}

void CQuestMenuDlg::UpdateHints(double time, double step)
{
    // While a hint glows, the button's tip would only stand over the room, perhaps over the very thing hinted at.
    const CLocation* location = m_game->GetCurrentLocation();
    const bool hinting = location && !location->GetHintIndicators().GetAll().empty();
    const bool allowed = !IsDisabled() && !m_game->IsDialogOpen(true) && !m_game->GetMapScreen().IsOpen() && !hinting;
    if (hinting && !m_hint->IsHidden() && !m_hint->IsHiding())
        m_hint->Hide();
    const bool overCoins = HudControl(m_hoveredID) == HudControl::Coins;
    m_hint->SetTail(overCoins ? TipTail::Top : TipTail::None);
    m_hint->SetFixedPosition(overCoins);
    if (overCoins)
        m_game->GetInventoryPanel().GetTip().Hide();

    if (m_hoveredID != m_pendingID)
    {
        m_tipCountdown = m_tipDelay;
        m_hint->Hide();
    }
    if (const std::string_view textID = GetTipTextID(); !textID.empty())
    {
        m_tipCountdown = m_hint->IsHiding() ? m_tipDelay : static_cast<float>(m_tipCountdown - step);
        if (m_tipCountdown <= 0 && allowed && m_hint->IsHidden())
        {
            m_tipCountdown = m_tipDelay;
            m_hint->SetText(m_game->GetText(textID));
            if (!m_hint->GetText().IsEmpty())
                m_hint->Show();
        }
        if (!m_hint->IsHiding())
        {
            m_hint->Relayout();
            m_hint->Fit();
            const CPoint point = GetTipPoint();
            m_hint->PlaceAt(point.x, point.y);
        }
    }
    if (!m_hint->IsShowing())
        m_pendingID = m_hoveredID;
    m_hint->UpdateFade(time, step);
}

std::string_view CQuestMenuDlg::GetTipTextID() const
{
    const CLocation* location = m_game->GetCurrentLocation();
    switch (HudControl(m_hoveredID))
    {
    case HudControl::Coins:
        return location && location->HasHiddenObjects() ? "" : "HINT_COINS";
    case HudControl::Map:
        return "QUEST_HINT_MAP";
    case HudControl::Hint:
        return "QUEST_HINT_HINT";
    case HudControl::Notebook:
        return "QUEST_HINT_NOTEBOOK";
    default:
        return {};
    }
}

CPoint CQuestMenuDlg::GetTipPoint() const
{
    if (HudControl(m_hoveredID) != HudControl::Coins)
        return m_game->GetApplication().GetMouse().GetPosition();
    const CPoint size = m_hint->GetFrameRect().Size();
    return GetCenter(FindControl(HudControl::Coins)->GetRect()) - CPoint(size.x / 2, size.y) + kCoinTipOffset;
}
