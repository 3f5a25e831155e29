#include "game/app/video/part_video.h"

#include "engine/controls/controls_manager.h"
#include "engine/core/file_manager.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/core/xml_file.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/reflection/settings.h"
#include "engine/sound/sound_part.h"
#include "game/app/blank_screen.h"
#include "game/app/skip_dialog.h"
#include "game/common/game_config_file.h"
#include "game/common/game_cursor.h"
#include "sdk/place/place_resource_holder.h"

using namespace Engine;

namespace
{
constexpr double kFadeSeconds = 1.0;
constexpr int kSkipButtonInset = 5;
} // namespace

CPartVideo::CPartVideo(IGameServices& app) : CPart(app) {}

CPartVideo::~CPartVideo()
{
    if (m_dialog)
        m_dialog->Destroy();
}

void CPartVideo::Start()
{
    const ClockPause loading;
    LoadResources();
    // The music starts with the film; what loads after it costs the film's first moments, which the fade from black
    // hides.
    OpenFilm();
    m_dialog = BuildSkipDialog<CPartVideoMenuDlg>(m_app, *m_placeHolder, "Video-dlg", *m_dialogFont);
    ReadSubtitles();
    HoldSkipBackOnFirstViewing();
    // Only a start that got this far counts the film as seen.
    m_app.GetConfigFile().SetIntroVideoSeen(true);
}

void CPartVideo::LoadResources()
{
    m_spriteHolder = MakeRef<Graphics::SprResourceHolder>(m_app.GetGraphics());
    m_titleGlyphs = m_spriteHolder->Load("spr/main_intro_fonts.spr");
    m_dialogFont = m_app.CreateFont("medium");
    m_placeHolder = MakeRef<PlaceResourceHolder>(m_app.GetGraphics());
}

void CPartVideo::OpenFilm()
{
    CFile file;
    file.OpenOrThrow("video/intro.ivf");
    m_soundPart = m_app.GetSoundPart("video");
    m_soundPart->Update(true);
    m_soundPart->PlayMusic("music");
    m_video.Open(file, m_app.GetGraphics(), m_soundPart->GetCurrentMusic(), true);
}

void CPartVideo::ReadSubtitles()
{
    CXMLFile document;
    m_subtitles.emplace(m_app, document.Load("xml/video.xml").FindNextChild("intro"), *m_titleGlyphs);
}

void CPartVideo::HoldSkipBackOnFirstViewing()
{
    const bool seen = m_app.GetConfigFile().IsIntroVideoSeen();
    m_dialog->HideFor(seen ? 0.0f : m_app.GetTuning().GetFloat("main_intro_skip_wait_time"));
}

void CPartVideo::Step(double time, double dt)
{
    m_video.Update(time);
    StepFade(time, dt);
    m_subtitles->Step(m_video.GetCurrentTime(), dt);

    if (m_dialog->TakeCommand() == CPartVideoMenuDlg::kSkip)
    {
        m_app.GetGraphics().SetCursorMode(GameCursor::Arrow);
        m_dialog->SetStyleBits(Controls::Style::InputDisabled, true);
        m_fadingOut = true;
        CLog::Instance().SurveyFloat("VIDEO_SKIPPED", static_cast<float>(time));
    }
    LayOutDialog(GetPictureRect());
    m_dialog->Advance(time, dt);
}

void CPartVideo::StepFade(double time, double dt)
{
    m_startTime = m_startTime.value_or(time);
    const double secondsLeft = m_video.GetDuration() - (time - *m_startTime);
    m_fadingOut |= secondsLeft < kFadeSeconds;
    m_blackness = ClampUnit(m_blackness + static_cast<float>((m_fadingOut ? dt : -dt) / kFadeSeconds));

    if (secondsLeft < 0.0 || (m_fadingOut && m_blackness == 1.0f))
    {
        m_app.GetGraphics().SetCursorMode(GameCursor::Arrow);
        m_done = true;
        CLog::Instance().SurveyFloat("VIDEO_FINISHED", static_cast<float>(time));
    }
}

CRectF CPartVideo::GetPictureRect() const
{
    const CVector2 screen = m_app.GetGraphics().GetSize().ToVector2();
    const CVector2 film = m_video.GetSize().ToVector2();
    const bool narrower = film.x * screen.y < screen.x * film.y;
    const CVector2 size =
        narrower ? CVector2{film.x * screen.y / film.y, screen.y} : CVector2{screen.x, screen.x * film.y / film.x};
    const CVector2 corner = (screen - size) / 2;
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
}

void CPartVideo::LayOutDialog(const CRectF& picture)
{
    const CRect rect{RoundToInt(picture.left), RoundToInt(picture.top), RoundToInt(picture.right),
                     RoundToInt(picture.bottom)};
    m_dialog->SetRect(rect);
    m_dialog->PinButton(CPartVideoMenuDlg::kSkip, {rect.Size().x - kSkipButtonInset, kSkipButtonInset});
}

void CPartVideo::Draw()
{
    ClearToBlack(m_app.GetGraphics());
    const CRectF picture = GetPictureRect();
    const CVector2 size{picture.right - picture.left, picture.bottom - picture.top};
    m_video.Draw({picture.left, picture.top}, size);
    m_subtitles->Draw(size.x);
    m_app.GetControlsManager().Render(m_dialog.Get());
    m_app.FadeToBlack(m_blackness);
}
