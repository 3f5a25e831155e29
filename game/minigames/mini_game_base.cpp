#include "game/minigames/mini_game_base.h"

#include "engine/controls/button.h"
#include "engine/controls/controls_builder.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/exception.h"
#include "engine/core/timer.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/input/mouse.h"
#include "engine/sound/sound_part.h"
#include "game/common/item_groups.h"
#include "game/common/quest_hint_dlg.h"
#include "game/common/scene_player.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/map_file.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_resource_holder.h"

using namespace Engine;
using namespace Engine::Controls;

namespace
{

/// Seconds.
constexpr float kEffectFinishDelay = 1;
constexpr float kBalloonFadeTime = 1;

template <class Dialog>
CRefPointer<Dialog> BuildDialog(IGameServices& app, const CPlaceFile& place, std::string_view layer,
                                std::string_view className)
{
    const CRefPointer<CDialog> built =
        app.GetControlsBuilder().CreateControl(app.GetControlsManager().GetDesktop(), place.GetLayer(layer));
    if (auto* dialog = dynamic_cast<Dialog*>(built.Get()))
        return dialog;
    built->Destroy();
    throw CException("Layer '%s' in place file '%s' is not a %s", layer, place.GetName(), className);
}

void SetChildFont(const CBaseControl& dialog, int32_t id, const CRefPointer<Graphics::CFont>& font)
{
    if (CBaseControl* child = dialog.FindChildByID(id))
        child->SetFont(font.Get());
}

} // namespace

MiniGameBase::MiniGameBase(IGameServices* app)
    : CPart(*app), m_spriteHolder(MakeRef<Graphics::SprResourceHolder>(app->GetGraphics())),
      m_placeHolder(MakeRef<PlaceResourceHolder>(app->GetGraphics())),
      m_mapHolder(MakeRef<MapResourceHolder>(app->GetGraphics())),
      m_glimFiles(MakeRef<Particles::CGlimFileLocalManager>(app->GetGlimFileManager())),
      m_scenePlayer(MakeRef<CScenePlayer>(m_placeHolder.Get()))
{
}

MiniGameBase::~MiniGameBase()
{
    DestroyDialogs();
}

void MiniGameBase::Start()
{
    m_soundPart = m_app.GetSoundPart("minigame");
    m_soundPart->Update(false);
    LoadFiles();
    m_fontSmall = m_app.CreateFont("small-white");
    m_fontMedium = m_app.CreateFont("medium");
    m_fontLarge = m_app.CreateFont("large");
    m_captionPlate = &m_spriteHolder->LoadSprites("spr/minigame.spr")->GetAnimSprite("caption");
    if (const CPlaceObjectNode* point = m_placeFile->FindObject("caption"))
        m_captionPoint = point->GetTransform().position.XY();
    BuildMenu();
    ReadTuning();
    Layout();
    BuildHintBalloon();
    PlayOpenSound();
}

void MiniGameBase::LoadFiles()
{
    m_placeFile = m_placeHolder->Load(m_start.placeFile, PlaceLoadMode::Deferred);
    m_placeFile->GetDocument().FlagSpritesAndMeshes();
    m_menuPlaceFile = m_placeHolder->Load(m_start.menuPlaceFile, PlaceLoadMode::Deferred);
    ItemGroups::EnableAll(*m_placeFile);
    ItemGroups::EnableAll(*m_menuPlaceFile);
    if (m_start.glimFile.IsEmpty())
        return;
    m_glimFile = m_glimFiles->LoadFile(m_start.glimFile);
    m_glimFile->SetFinishDelay(kEffectFinishDelay);
}

void MiniGameBase::BuildMenu()
{
    m_menuDialog = BuildDialog<CMiniGameMenuDlg>(m_app, *m_menuPlaceFile, "bg", "CMiniGameMenuDlg");
    m_menuDialog->SetVisible(true);
    // Only the skip button and the label are sure to have text, but the others may.
    m_menuDialog->SetFont(m_fontMedium.Get());
    SetChildFont(*m_menuDialog, CMiniGameMenuDlg::kLabelID, m_fontSmall);
    if (CBaseControl* skip = m_menuDialog->FindChildByID(CMiniGameMenuDlg::kSkipID); skip && !m_start.skipAllowed)
        skip->SetVisible(false);
    m_frameLine.Load(*m_menuDialog);
}

void MiniGameBase::ReadTuning()
{
    const CSettings& tuning = m_app.GetTuning();
    m_waitAfterWin = tuning.GetInt("minigame_wait_after_win");
    m_fadeTime = tuning.GetFloat("minigame_fade_time");
    m_fadeMinZoom = tuning.GetFloat("minigame_fade_min_zoom");
    m_fadeInDelay = tuning.GetFloat("minigame_fadein_delay");
    m_fadeOutDelay = tuning.GetFloat("minigame_fadeout_delay");
    m_captionDelaySetting = tuning.GetFloat("minigame_complete_text_fadeout_delay");
    m_captionDelay = m_captionDelaySetting;
    m_finishDelay = m_fadeOutDelay + m_waitAfterWin + m_fadeTime + m_captionDelay;
}

void MiniGameBase::Layout()
{
    const CPoint screen = GetGraphics().GetSize();
    CRect frame = m_menuDialog->GetRect();
    const int32_t panelHeight = m_start.reservedRect.Height();
    const float rise = panelHeight + frame.Height() > screen.y ? 0 : static_cast<float>(panelHeight) / 2;
    m_origin.x = (screen.x - m_placeFile->GetWidth()) / 2;
    m_origin.y = FloatToInt(static_cast<float>((screen.y - m_placeFile->GetHeight()) / 2) - rise);

    frame.Offset(m_origin - frame.TopLeft());
    m_menuDialog->SetRect(frame);
    UpdateTransforms();
}

void MiniGameBase::BuildHintBalloon()
{
    const CRefPointer<Graphics::CSprFile> sprites = m_spriteHolder->LoadSprites("spr/game.spr");
    const CRefPointer<CPlaceFile> place = m_placeHolder->Load("place/game.place", PlaceLoadMode::Deferred);
    m_hintBalloon = BuildDialog<CQuestHintDlg>(m_app, *place, "MiniGameHint", "CQuestHintDlg");
    m_hintBalloon->SetupFrame(*sprites, m_fontSmall, TipTail::None);
    m_hintBalloon->SetFont(m_fontSmall.Get());
    SetChildFont(*m_hintBalloon, CQuestHintDlg::kPictureID, m_fontMedium);
    m_hintBalloon->SetFadeTime(kBalloonFadeTime);
    // Its OK lights as soon as it shows, and a press on it is taken then.
    m_hintBalloon->SetTakesPressesWhileShowing(true);
    m_hintBalloon->SetVisible(false);
    m_hintBalloon->SetBalloonText(m_start.hintText);
}

void MiniGameBase::Unload()
{
    DestroyDialogs();
}

void MiniGameBase::Close(std::span<const CString> keep)
{
    ItemGroups::EnableOnly(*m_placeFile, keep);
    ItemGroups::EnableOnly(*m_menuPlaceFile, keep);
    DestroyDialogs();
}

void MiniGameBase::DestroyDialogs()
{
    m_countPlate.Unload();
    m_frameLine.Unload();
    if (const CRefPointer<CBaseControl> menu = std::exchange(m_menuDialog, nullptr))
        menu->Destroy();
    if (const CRefPointer<CBaseControl> balloon = std::exchange(m_hintBalloon, nullptr))
        balloon->Destroy();
}

bool MiniGameBase::IsInputBlocked() const
{
    return m_menuDialog->IsDisabled() || m_hintBalloon->IsFading();
}

bool MiniGameBase::WasPressed(MouseButton button) const
{
    return m_app.GetMouse().WasButtonPressed(button) && !IsPointerOnButton() && WasPressMadeOverTheFrame();
}

bool MiniGameBase::WasReleased() const
{
    return m_app.GetMouse().WasButtonReleased(MouseButton::Left) && !m_pressElsewhere;
}

bool MiniGameBase::IsButtonDown() const
{
    return m_app.GetMouse().IsButtonDown(MouseButton::Left) && !m_pressElsewhere;
}

// In slow frames a burst of clicks is still being read, one change a frame, as the next board comes; and a button held
// down over the last one, let go over this one, would play its release here.
void MiniGameBase::BeginNewBoard()
{
    m_app.GetMouse().DropQueuedChanges();
    m_pressElsewhere = true;
}

// The frame fades in over the room from which it was opened, after a moment: a press made before it showed, as the
// second of two quick clicks on what opens it, was made at the room, though a long frame may read it only now.
bool MiniGameBase::WasPressMadeOverTheFrame() const
{
    return m_shownAfter && m_app.GetMouse().GetPollsBeforeChange() >= *m_shownAfter;
}

// The controls have had the press before the step: a button holds it now, lit or not, and a lit one fires as the
// mouse button comes up.
bool MiniGameBase::IsPointerOnButton() const
{
    const CPoint pointer = m_app.GetMouse().GetPosition();
    return dynamic_cast<const CButton*>(m_app.GetControlsManager().ControlFromPoint(pointer.x, pointer.y)) != nullptr;
}

CVector2 MiniGameBase::GetCursorPos() const
{
    return GetCursorPixel().ToVector2();
}

CPoint MiniGameBase::GetCursorPixel() const
{
    return m_app.GetMouse().GetPosition() - m_origin;
}

PlaceChecks MiniGameBase::Checked() const
{
    return PlaceChecks(*m_placeFile);
}

void MiniGameBase::ShowControlsCursor() const
{
    GetGraphics().SetCursorMode(m_app.GetControlsManager().GetCursor());
}

CString MiniGameBase::MakeParamKey(std::string_view name) const
{
    std::string prefix(m_placeFile->GetName().AsView());
    std::ranges::replace(prefix, '/', '_');
    std::ranges::replace(prefix, '.', '_');
    return FormatString("%s_%s", prefix, name);
}

int32_t MiniGameBase::GetIntParam(std::string_view name) const
{
    return m_app.GetTuning().GetInt(MakeParamKey(name));
}

int32_t MiniGameBase::GetIntParam(std::string_view name, int32_t min, int32_t max) const
{
    return Checked().InRange(MakeParamKey(name), GetIntParam(name), min, max);
}

float MiniGameBase::GetFloatParam(std::string_view name) const
{
    return m_app.GetTuning().GetFloat(MakeParamKey(name));
}

CRefPointer<Particles::CGlimFile> MiniGameBase::LoadChapterGlimFile(std::string_view name) const
{
    return m_glimFiles->LoadFile(FormatString("glim/chapter%i/minigame-%s.glim", m_start.chapterNumber + 1, name));
}

Particles::CGlimEmitterInstance& MiniGameBase::SpawnEffect(Particles::CGlimFile& file, std::string_view name,
                                                           CVector2 at) const
{
    const double now = m_timeline ? m_timeline->GetCurrentTime() : CTimer::Instance().NowSeconds();
    const Particles::GlimEmitterRef effect = file.CreateEmitter(name, static_cast<float>(now));
    effect->SetPosition(at.x, at.y);
    return *effect;
}

void MiniGameBase::PlayFX(std::string_view id) const
{
    m_soundPart->PlayFX(id);
}
