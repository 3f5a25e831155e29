#include "game/menus/selector.h"

#include "engine/controls/controls_manager.h"
#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"
#include "engine/input/mouse.h"
#include "engine/sound/sound_part.h"
#include "game/common/game_cursor.h"
#include "game/common/game_player_profile.h"
#include "game/menus/chapter_pictures.h"
#include "game/menus/menu_dialogs.h"
#include "game/menus/menu_fade.h"
#include "game/menus/menu_scenes.h"
#include "game/menus/menu_view.h"
#include "game/menus/part_main_menu.h"
#include "game/menus/selector_place.h"

using namespace Engine;

namespace
{

constexpr float kTipFadeSpeed = 2.0f;
constexpr double kMainDialogReturnDelay = 0.5;
constexpr std::string_view kBoyScene = "boy";
constexpr std::string_view kBreakScene = "picture_break";
constexpr std::string_view kZoomScene = "zoom";

} // namespace

Selector::Selector(CPartMainMenu& menu, double firstBoyDelay) : m_menu(menu), m_doors(menu), m_boyTimer(firstBoyDelay)
{
}

void Selector::EnterFreePlay()
{
    m_freePlay = true;
    m_menu.GetPictures().SetFreePlayLayer(false);
    Enter();
}

void Selector::StartZoomedIn(bool freePlay)
{
    m_zoomedIn = true;
    m_freePlay = freePlay;
    if (!freePlay)
        return;
    m_menu.GetPictures().SetFreePlayLayer(true);
    m_menu.GetPictures().OnFreePlayEntered();
}

CRectF Selector::GetArea(std::string_view object) const
{
    return m_menu.GetView().ToScreen(m_menu.GetSelectorPlace().GetFile().GetObject(object).GetBounds());
}

bool Selector::IsBreaking() const
{
    return m_menu.GetScenes().IsScenePlaying(kBreakScene);
}

CRectF Selector::GetPaintingRect(int32_t position) const
{
    return m_menu.GetView().ToScreen(m_menu.GetSelectorPlace().GetDoorLayer(position).GetObject("rect").GetBounds());
}

std::vector<CRectF> Selector::GetStoryLineRects() const
{
    std::vector<CRectF> rects = m_menu.GetSelectorPlace().GetShownNoticeBounds();
    for (CRectF& rect : rects)
        rect = m_menu.GetView().ToScreen(rect);
    return rects;
}

bool Selector::IsOverCurrentDoor(CVector2 pointer) const
{
    return m_doors.GetCurrentDoor() && m_doors.GetCurrentDoor()->HitTest(pointer);
}

void Selector::SetCursor(Graphics::CursorId cursor) const
{
    m_menu.GetApp().GetControlsManager().SetCursor(cursor);
}

void Selector::Update(double dt)
{
    UpdateBoy(dt);
    if (m_menu.GetFade().GetDeparture() == MenuFade::Departure::Chapter)
    {
        m_doors.UpdateTransforms();
        return SetCursor(GameCursor::Arrow);
    }

    const CMouse& mouse = m_menu.GetApp().GetMouse();
    CGamePlayerProfile* profile = m_menu.GetApp().GetCurrentProfile();
    Input input{mouse.GetPosition().ToVector2(), mouse.WasButtonPressed(MouseButton::Left),
                m_menu.GetDialogs().back->GetPendingCommand() != CMenuDialog::kNoCommand};

    CErasableLayer* hovered = m_freePlay ? HoverFreePlay(input.pointer) : nullptr;
    const float tipSpeed = !m_freePlay && HoverStory(input.pointer, profile) ? kTipFadeSpeed : -kTipFadeSpeed;
    m_secretWorldTipAlpha = ClampUnit(m_secretWorldTipAlpha + tipSpeed * static_cast<float>(dt));
    m_doors.Paint(input.pointer, !m_freePlay && mouse.IsButtonDown(MouseButton::Left));
    if (m_leaveMenu)
        LeaveMenu();

    // Among the dialogs the profile may have changed while the door is still the former player's.
    const CErasableLayer* door = m_doors.GetCurrentDoor();
    if (!m_freePlay && profile && door && door->IsComplete() && m_zoomedIn)
        m_menu.GetPictures().Reveal(*profile);

    const bool atRest = profile && m_zoomedIn && !m_zoom && !m_doors.IsMoving();
    // A player's first click often comes as the wall arrives, or is read only with the frame that ends its zoom: it
    // waits for the wall, rather than being lost to the zoom.
    if (m_zoom && m_zoomingIn)
        m_clickWhileArriving = m_clickWhileArriving || input.click;
    else if (atRest)
        input.click = input.click || std::exchange(m_clickWhileArriving, false);
    const bool strokeGlows = atRest && !m_freePlay && ServeStory(input, *profile);
    if (atRest && m_freePlay)
        ServeFreePlay(input, hovered, *profile);
    m_doors.FadeStroke(strokeGlows, dt);
    UpdateLockedTip(input.pointer, dt);

    if (m_zoom)
        UpdateZoom();
    m_doors.Update(m_freePlay, m_zoomedIn && !m_zoom ? hovered : nullptr, dt);
}

double Selector::DrawBoyDelay(const IGameServices& app)
{
    const CSettings& tuning = app.GetTuning();
    return CRandom::Instance().NextRange(tuning.GetFloat("selector_time_to_boy_scene_min"),
                                         tuning.GetFloat("selector_time_to_boy_scene_max"));
}

void Selector::UpdateBoy(double dt)
{
    m_boyTimer -= dt;
    if (m_boyTimer >= 0.0)
        return;
    m_boyTimer = DrawBoyDelay(m_menu.GetApp());
    PlayBoy();
}

void Selector::PlayBoy() const
{
    if (!m_menu.GetScenes().IsScenePlaying(kBoyScene))
        m_menu.GetScenes().PlayScene(m_menu.GetSelectorPlace().GetFile(), kBoyScene);
}

bool Selector::HoverStory(CVector2 pointer, const CGamePlayerProfile* profile) const
{
    const bool broken = profile && profile->pictureBroken;
    if (m_doors.GetCurrentDoor() && m_doors.IsOpen())
    {
        if (IsOverCurrentDoor(pointer))
            SetCursor(m_doors.GetCurrentDoor()->IsComplete() ? GameCursor::Location : GameCursor::Brush);
    }
    else if (m_zoom)
    {
        SetCursor(GameCursor::Arrow);
    }
    else if (m_zoomedIn && (!m_doors.IsClosed() || IsBreaking() || !broken))
    {
        SetCursor(!broken && GetArea("boy_rect").Contains(pointer) ? GameCursor::Finger : GameCursor::Arrow);
    }
    else if (m_zoomedIn)
    {
        if (IsOverCurrentDoor(pointer))
            SetCursor(GameCursor::Finger);
        return GetSecretWorldRect().Contains(pointer) && ChapterPictures::IsSecretWorldLocked(profile);
    }
    return false;
}

CErasableLayer* Selector::HoverFreePlay(CVector2 pointer) const
{
    if (m_doors.GetChoice() && m_doors.IsOpen())
    {
        if (!m_doors.GetChoice()->HitTest(pointer))
            return nullptr;
        SetCursor(GameCursor::Location);
        return m_doors.GetChoice();
    }

    CErasableLayer* hovered = m_doors.FindFreePlayDoorAt(pointer);
    if (m_zoom)
        SetCursor(GameCursor::Arrow);
    else if (hovered)
        SetCursor(GameCursor::Finger);
    return hovered;
}

bool Selector::ServeStory(const Input& input, CGamePlayerProfile& profile)
{
    const bool autoPlay = m_menu.GetApp().IsFullAuto();
    if (!profile.pictureBroken && !input.back && (input.click || autoPlay))
        BreakPicture(profile);
    if (!profile.pictureBroken || IsBreaking())
        return false;

    ChapterPictures& pictures = m_menu.GetPictures();
    OfferBackButton();
    // Only a painting with a door to open glitters: once every thread is home and the ending has played there is
    // none until the story is begun again.
    if (!pictures.IsGlowing() && m_doors.HasStroke())
    {
        pictures.StartGlow();
        m_doors.ResetStroke();
    }

    // A door that the player has been through before needs no second click.
    const bool hasSave = profile.storySave.Size() > 0;
    const bool overDoor = IsOverCurrentDoor(input.pointer);
    const bool click = input.click || (m_doors.IsOpen() && (hasSave || pictures.WasRevealedEarlier(profile)));
    const CErasableLayer* door = m_doors.GetCurrentDoor();
    const bool entering = door && ((click && overDoor) || autoPlay);
    if (input.back)
        GoBack();
    else if (entering && m_doors.IsClosed())
        m_doors.Open();
    else if (entering && door->IsComplete())
        m_entryAsked = true;
    else if (input.click && m_doors.IsClosed())
        m_lockedTip.position = FindLockedPaintingAt(input.pointer, profile);
    // The cursor offers the way in as soon as the door is clean, so a click then is not lost to the fade.
    if (m_entryAsked && door && door->IsFinished())
        StartChapter();
    return overDoor && m_doors.IsClosed();
}

int32_t Selector::FindLockedPaintingAt(CVector2 pointer, const CGamePlayerProfile& profile) const
{
    if (IsOverCurrentDoor(pointer))
        return -1;
    for (int32_t position = 0; position < m_menu.GetSelectorPlace().GetChapterCount(); ++position)
    {
        if (position != SelectorPlace::kSecretWorld && !profile.IsChapterComplete(position) &&
            GetPaintingRect(position).Contains(pointer))
            return position;
    }
    return -1;
}

void Selector::UpdateLockedTip(CVector2 pointer, double dt)
{
    // It stands from the click for as long as the pointer stays on that painting and the wall is at rest.
    const bool stands = m_lockedTip.position >= 0 && !m_freePlay && m_zoomedIn && !m_zoom && m_doors.IsClosed() &&
                        GetPaintingRect(m_lockedTip.position).Contains(pointer);
    m_lockedTip.alpha =
        ClampUnit(m_lockedTip.alpha + (stands ? kTipFadeSpeed : -kTipFadeSpeed) * static_cast<float>(dt));
    if (!stands && m_lockedTip.alpha <= 0.0f)
        m_lockedTip.position = -1;
}

void Selector::ServeFreePlay(const Input& input, CErasableLayer* hovered, CGamePlayerProfile& profile)
{
    OfferBackButton();
    if (input.back)
        return GoBack();
    if (!hovered)
        return;

    if (m_doors.IsOpen())
    {
        if (input.click || profile.GetFreePlaySave(hovered->GetOwnerTag()).Size() > 0)
            StartChapter();
    }
    else if (input.click)
    {
        m_doors.SetChoice(hovered);
        m_doors.Open();
    }
}

void Selector::BreakPicture(CGamePlayerProfile& profile) const
{
    profile.pictureBroken = true;
    m_menu.GetSoundPart()->PlayFX("destruction_paintings");
    m_menu.GetScenes().PlayScene(m_menu.GetSelectorPlace().GetFile(), kBreakScene);
}

void Selector::OfferBackButton() const
{
    const MenuDialogs& dialogs = m_menu.GetDialogs();
    dialogs.GetManager().ShowDialog(*dialogs.back, true);
}

void Selector::GoBack()
{
    m_entryAsked = false;
    const MenuDialogs& dialogs = m_menu.GetDialogs();
    dialogs.back->TakePendingCommand();
    if (m_doors.IsOpen())
        return m_doors.Close();

    StartZoom(false);
    dialogs.GetManager().ShowDialog(*dialogs.main, true, kMainDialogReturnDelay);
    dialogs.back->FadeOut();
    m_doors.SetChoice(nullptr);
    if (!m_freePlay)
        m_menu.GetPictures().StopGlow();
}

void Selector::StartChapter()
{
    m_entryAsked = false;
    m_menu.GetFade().Depart(MenuFade::Departure::Chapter);
    m_menu.GetDialogs().back->FadeOut();
}

void Selector::LeaveMenu()
{
    const MenuDialogs& dialogs = m_menu.GetDialogs();
    if (dialogs.extras && dialogs.extras->IsVisible())
    {
        if (!dialogs.extras->IsClosing())
            dialogs.extras->FadeOut();
        return;
    }

    m_leaveMenu = false;
    dialogs.main->FadeOut();
    StartZoom(true);
    m_menu.GetApp().GetGraphics().SetCursorMode(GameCursor::Arrow);
    if (m_freePlay)
        return;

    const CGamePlayerProfile* profile = m_menu.GetApp().GetCurrentProfile();
    if (profile && profile->pictureBroken)
        OfferBackButton();
    PlayBoy();
}

void Selector::StartZoom(bool zoomingIn)
{
    const double length = CreateSceneInterval(m_menu.GetSelectorPlace().GetFile(), kZoomScene).GetLength();
    m_zoomingIn = zoomingIn;
    m_clickWhileArriving = false;
    m_zoom = MakeTween(m_menu.GetTimeline(), zoomingIn ? 0.0f : 1.0f, zoomingIn ? 1.0f : 0.0f, 0.0, length, 1.0, 1.0);
}

float Selector::GetCloseness() const
{
    if (!m_zoom)
        return m_zoomedIn ? 1.0f : 0.0f;
    const double progress = m_zoom->IsFinished() ? 1.0 : m_zoom->GetProgress();
    return static_cast<float>(m_zoomingIn ? progress : 1.0 - progress);
}

void Selector::UpdateZoom()
{
    const float closeness = GetCloseness();
    if (m_freePlay)
        m_menu.GetPictures().BlendFreePlay(closeness);
    m_menu.GetSelectorPlace().GetFile().AnimateSubScene(kZoomScene, closeness * m_zoom->GetDuration());
    if (m_zoom->IsFinished())
        FinishZoom();
}

void Selector::FinishZoom()
{
    m_zoom.Reset();
    m_zoomedIn = m_zoomingIn;

    const MenuDialogs& dialogs = m_menu.GetDialogs();
    if (m_zoomedIn)
    {
        if (m_freePlay)
            m_menu.GetPictures().OnFreePlayEntered();
    }
    else if (std::exchange(m_freePlay, false))
    {
        m_menu.GetPictures().OnFreePlayLeft();
        if (dialogs.extras)
            dialogs.Open(*dialogs.extras);
    }
    else
    {
        dialogs.main->SetBlocked(false);
    }
}
