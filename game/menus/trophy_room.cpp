#include "game/menus/trophy_room.h"

#include "engine/controls/controls_manager.h"
#include "engine/core/format.h"
#include "engine/graphics/graphics.h"
#include "engine/input/mouse.h"
#include "engine/sound/sound_part.h"
#include "game/common/game_cursor.h"
#include "game/common/game_player_profile.h"
#include "game/common/screen_drawing.h"
#include "game/menus/dialog_states.h"
#include "game/menus/main_menu_resources.h"
#include "game/menus/menu_dialogs.h"
#include "game/menus/menu_scenes.h"
#include "game/menus/menu_tips.h"
#include "game/menus/menu_view.h"
#include "game/menus/part_main_menu.h"
#include "sdk/place/place_file_manager.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;
namespace TextFlag = Graphics::TextFlag;

namespace
{

constexpr float kHoverFadeSpeed = 2.0f;
constexpr float kFaintestTip = 0.001f;
constexpr float kTipMargin = 90.0f;
constexpr float kCoinTextWidth = 1024.0f;
constexpr float kCoinScale = 0.65f;
constexpr float kCoinGap = 10.0f;

CPoint GetPixelCenter(const CPlaceObjectNode& object)
{
    const CRect rect = object.GetPixelRect();
    return rect.TopLeft() + rect.Size() / 2;
}

} // namespace

TrophyRoom::TrophyRoom(CPartMainMenu& menu)
    : m_menu(menu),
      m_trophies(LoadTrophies("xml/trophy.xml", menu.GetApp().GetGraphics().GetFileManager<PlaceFileManager>()))
{
}

void TrophyRoom::SyncOwnership()
{
    const CGamePlayerProfile* profile = m_menu.GetApp().GetCurrentProfile();
    for (size_t index = 0; index < m_trophies.size(); ++index)
    {
        Trophy& trophy = m_trophies[index];
        trophy.owned = profile && index < profile->trophies.size() && profile->trophies[index];
        if (trophy.owned)
            MenuScenes::JumpSubSceneToEnd(*m_menu.GetFiles().trophyRoom, trophy.object->GetName());
    }
}

int32_t TrophyRoom::GetCoins() const
{
    const CGamePlayerProfile* profile = m_menu.GetApp().GetCurrentProfile();
    return profile ? profile->crystals : 0;
}

CString TrophyRoom::GetHint(const Trophy& trophy) const
{
    return trophy.hint.IsEmpty() ? CString() : m_menu.GetApp().GetString(trophy.hint);
}

CString TrophyRoom::GetTip(const Trophy& trophy) const
{
    CString text = GetHint(trophy);
    if (!trophy.owned)
        text += "\n" + FillText(m_menu.GetApp().GetString("TROPHY_COST"), {trophy.cost});
    return text;
}

CString TrophyRoom::GetQuestion() const
{
    return m_menu.GetApp().GetString("TROPHY_BUY") + " " + GetHint(m_trophies.at(m_selected)) + "?";
}

void TrophyRoom::BuySelected()
{
    CGamePlayerProfile* profile = m_menu.GetApp().GetCurrentProfile();
    if (!profile)
        return;

    Trophy& trophy = m_trophies.at(m_selected);
    profile->trophies.resize(std::max(profile->trophies.size(), m_selected + 1));
    profile->trophies[m_selected] = true;
    profile->crystals -= trophy.cost;
    trophy.owned = true;
    trophy.appearing = true;
    trophy.object->SetFrame(Trophy::kOwnedFrame);

    m_menu.GetSoundPart()->PlayFX("trophy");
    m_menu.GetScenes().PlayScene(*m_menu.GetFiles().trophyRoom, trophy.object->GetName());
}

bool TrophyRoom::IsShown() const
{
    const CMenuDialog& room = *m_menu.GetDialogs().trophyRoom;
    return room.IsVisible() && !room.IsClosing();
}

bool TrophyRoom::IsBlocked() const
{
    const MenuDialogs& dialogs = m_menu.GetDialogs();
    return dialogs.trophyBuy->IsVisible() || dialogs.trophyError->IsVisible() || dialogs.trophyRoom->IsFading();
}

void TrophyRoom::UpdateInput(double dt)
{
    if (!m_menu.GetDialogs().trophyRoom->IsVisible())
        return;

    const CMouse& mouse = m_menu.GetApp().GetMouse();
    const CVector2 pointer = m_menu.GetView().ToScene(mouse.GetPosition().ToVector2());
    const float fadeStep = kHoverFadeSpeed * static_cast<float>(dt);
    std::optional<size_t> topmost;
    for (size_t index = 0; index < m_trophies.size(); ++index)
    {
        Trophy& trophy = m_trophies[index];
        trophy.appearing = trophy.appearing && m_menu.GetScenes().IsScenePlaying(trophy.object->GetName());
        const bool hovered = !IsBlocked() && !trophy.appearing && trophy.HitTest(pointer);
        trophy.hoverFade = ClampUnit(trophy.hoverFade + (hovered ? fadeStep : -fadeStep));
        if (hovered)
            topmost = index;
        if (hovered && !trophy.owned)
            m_menu.GetApp().GetControlsManager().SetCursor(GameCursor::Finger);
    }
    if (topmost && mouse.WasButtonPressed(MouseButton::Left))
        Pick(*topmost);
}

void TrophyRoom::Pick(size_t index)
{
    const Trophy& trophy = m_trophies[index];
    if (trophy.owned)
        return;
    m_selected = index;
    m_menu.GetStates().Request(GetCoins() < trophy.cost ? MainMenuState::TrophyTooDear : MainMenuState::TrophyOffer);
}

void TrophyRoom::Draw() const
{
    const MenuDialogs& dialogs = m_menu.GetDialogs();
    if (!dialogs.trophyRoom->IsVisible())
        return;

    DrawRoom(ClampUnit(dialogs.trophyRoom->GetFadeValue()));
    for (const Trophy& trophy : m_trophies)
    {
        if (trophy.hoverFade >= kFaintestTip)
            DrawTrophyTip(trophy);
    }

    // The room's own dialog fades without scaling.
    CMenuDialog& room = *dialogs.trophyRoom;
    dialogs.GetManager().DrawDialog(room, room.IsFading() ? std::optional(CMatrix23()) : std::nullopt);
    dialogs.GetManager().DrawDialogAsOne(*dialogs.trophyBuy);
    dialogs.GetManager().DrawDialogAsOne(*dialogs.trophyError);
}

void TrophyRoom::DrawRoom(float alpha) const
{
    Graphics::CGraphics& graphics = m_menu.GetApp().GetGraphics();
    CPlaceFile& place = *m_menu.GetFiles().trophyRoom;
    const ScopedDrawAlpha fading(graphics, alpha);
    const ScopedTransform inScene(graphics, m_menu.GetView().GetTransform());
    SetParticleTransform(graphics, m_menu.GetView().GetTransform());

    place.DrawLayer(place.GetLayer("bg"), 0, 0, alpha);
    Graphics::CDrawList list(graphics);
    list.sortByTexture = false;
    for (const Trophy& trophy : m_trophies)
        DrawTrophy(trophy, list);
    list.Flush();
    place.DrawLayer(place.GetLayer("glim"), 0, 0, alpha);
    DrawCoins();
}

void TrophyRoom::DrawTrophy(const Trophy& trophy, Graphics::CDrawList& list)
{
    const auto drawFrame = [&](int frame, float alpha) {
        const Graphics::CDrawParams& sprite = *trophy.object->GetDrawParams();
        if (alpha > 0.0f && frame < sprite.GetFrameCount())
        {
            Graphics::DrawItem item = sprite.At(GetPixelCenter(*trophy.object));
            list.Draw(item.WithFrame(frame).Centered().Colored(PackedWhiteWithAlpha(alpha)).Smooth());
        }
    };

    if (trophy.owned || trophy.appearing)
    {
        CPlaceFile& place = trophy.object->GetPlaceFile();
        place.DrawObjectTree(*trophy.object, list);
        if (trophy.secondObject)
            place.DrawObjectTree(*trophy.secondObject, list);
    }
    else
    {
        drawFrame(Trophy::kMissingFrame, 1.0f);
    }
    if (!trophy.appearing)
        drawFrame(Trophy::kHighlightFrame, trophy.hoverFade);
}

void TrophyRoom::DrawCoins() const
{
    Graphics::CGraphics& graphics = m_menu.GetApp().GetGraphics();
    const ScopedTransform onScreen(graphics, {});
    Graphics::CTextObject text(graphics);
    text.SetFont(m_menu.GetFiles().medium);

    const CString count = FormatString("x  %i", GetCoins());
    const Graphics::CDrawParams& icon = m_menu.GetFiles().trophyRoomSprites->GetAnimSprite("icon_coin");
    const auto iconWidth = static_cast<float>(icon.GetFrameWidth());
    const float width = std::ceil(text.MeasureText(count.AsView(), kCoinTextWidth, TextFlag::WordWrap).x);
    const float height = m_menu.GetView().HeightToScreen(MenuDialogs::kTrophyHeadingHeight);
    const float left = static_cast<float>(graphics.GetWidth()) - width - iconWidth;

    text.LayoutInRect(count.AsView(), left, 0, left + width, height,
                      TextFlag::WordWrap | TextFlag::Center | TextFlag::VCenter);
    Graphics::DrawItem coin = icon.At(left - kCoinScale * iconWidth - kCoinGap, height / 2);
    text.GetDrawList().Draw(coin.Centered().Scaled(kCoinScale, kCoinScale).Smooth());
}

void TrophyRoom::DrawTrophyTip(const Trophy& trophy) const
{
    const CPlaceObjectNode& object = *trophy.object;
    const CVector2 anchor =
        object.GetPointPropertyCount() > 0 ? object.GetPointProperty(0) : GetPixelCenter(object).ToVector2();
    const MenuView& view = m_menu.GetView();
    m_menu.GetTips().DrawTrophyTip(GetTip(trophy), view.ToScreen(anchor), view.HeightToScreen(kTipMargin),
                                   trophy.hoverFade);
}
