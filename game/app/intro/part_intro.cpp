#include "game/app/intro/part_intro.h"

#include "engine/controls/controls_manager.h"
#include "engine/core/file_manager.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/core/xml_file.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file.h"
#include "engine/input/mouse.h"
#include "engine/reflection/settings.h"
#include "engine/sound/sound_part.h"
#include "game/app/blank_screen.h"
#include "game/app/skip_dialog.h"
#include "game/common/game_cursor.h"
#include "sdk/place/place_resource_holder.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
constexpr int kBonusVoicePart = 10;
constexpr double kFadeSeconds = 1.0;
/// From the screen's top right corner.
constexpr CPoint kSkipButtonInset{20, 5};
constexpr float kCaptionMargin = 16.0f;
constexpr TextFlags kCaptionFlags = TextFlag::Center | TextFlag::VCenter | TextFlag::WordWrap;
constexpr float kSecondsBetweenLetters = 0.025f;
constexpr float kSecondsPerLetter = 0.25f;
} // namespace

CPartIntro::CPartIntro(IGameServices& app, int32_t chapter)
    : CPart(app), m_chapter(chapter), m_position(app.GetChapterPosition(chapter)),
      m_placeHolder(MakeRef<PlaceResourceHolder>(app.GetGraphics()))
{
    m_captionEffect.delay = kSecondsBetweenLetters;
    m_captionEffect.duration = kSecondsPerLetter;
}

CPartIntro::~CPartIntro()
{
    if (m_dialog)
        m_dialog->Destroy();
}

void CPartIntro::Start()
{
    const ClockPause loading;
    const CRefPointer<CPlaceFile> loadingPlace = LoadLoadingPlace();
    ReadSubscenes();
    m_captionFont = m_app.CreateFont("medium");
    m_dialog = BuildSkipDialog<CIntroMenuDlg>(m_app, *m_placeHolder, "Intro-dlg", *m_app.CreateFont("small-green"));
    Relayout();
    SetLoadingTitle();
    LoadSounds();
    ShowLoadingScreen(loadingPlace.Get());

    m_soundPart->PlayMusic("music");
    m_dialog->HideFor(m_app.GetTuning().GetFloat("intro_skip_wait_time"));
}

CRefPointer<CPlaceFile> CPartIntro::LoadLoadingPlace()
{
    CRefPointer<CPlaceFile> place;
    if (const CString path = FormatString("place/chapter%i/loading.place", m_chapter + 1);
        CFileManager::Instance().Exists(path))
        place = m_placeHolder->Load(path, PlaceLoadMode::Deferred);
    m_app.SetLoadingPlace(place.Get());
    m_app.RunLoadingJob(false);
    return place;
}

void CPartIntro::ReadSubscenes()
{
    CXMLFile document;
    const CXMLNode& root = document.Load("xml/intro.xml");
    // The format demands the scale, though nothing plays by it. A document without the element is taken as it is.
    if (const CXMLNode* params = root.FindNextChild("params"))
        params->GetAttributes().Get("scaleamount").GetFloatValue();
    if (const CXMLNode* list = root.FindNextChild(FormatString("subscenes%d", m_chapter + 1)))
        for (const CXMLNode* element : list->FindChildren("subscene"))
            m_subscenes.emplace_back(element->GetAttributes(), m_chapter + 1, *m_placeHolder);
}

void CPartIntro::LoadSounds()
{
    m_soundPart = m_app.GetSoundPart("intro");
    m_soundPart->Update(true);
    m_voices = m_app.GetSoundPart(FormatString("intro%d", IsBonus() ? kBonusVoicePart : m_chapter + 1));
    m_voices->Update(true);
}

void CPartIntro::SetLoadingTitle()
{
    if (!IsBonus())
        m_app.SetLoadingTitle(FormatString("%s %i. %s", m_app.GetString("CHAPTER"), m_position,
                                           m_app.GetString(FormatString("CHAPTER%i_MAP_TITLE", m_chapter + 1))));
}

void CPartIntro::ShowLoadingScreen(CPlaceFile* loadingPlace)
{
    m_app.RunLoadingJob(true);
    m_app.SetLoadingPlace(nullptr);
    m_app.SetLoadingTitle({});
    if (!loadingPlace)
        return;

    // The chapter's own pictures of that screen are not needed again.
    for (CSprFile* sprites : loadingPlace->GetSpriteFiles())
        if (sprites->GetName().Find("chapter") >= 0)
            sprites->SetImagesUsed(false);
    m_app.RunLoadingJob(false);
}

void CPartIntro::Relayout()
{
    const CPoint screen = m_app.GetGraphics().GetSize();
    m_dialog->SetRect(0, 0, screen.x, screen.y);
    m_dialog->PinButton(CIntroMenuDlg::kSkip, {screen.x - kSkipButtonInset.x, kSkipButtonInset.y});
}

void CPartIntro::Update(double time, double dt)
{
    if (m_subscenes.empty())
        return Finish();
    if (m_step < 0)
        m_subscenes[m_step = 0].Restart(time);

    const bool opening = !m_timeline;
    AdvanceTimeline(time, dt);
    if (opening)
        FadeTo(0.0f);

    // The press was made over the slide that the last frame drew, so it is served before the slides move on by
    // themselves: otherwise a click as a slide ends would move on twice, and one on the last would find the film over.
    if (!m_ending)
        ServeInput();
    // Back from the first slide starts it again at the next update.
    if (m_step >= 0)
        UpdateSubscenes(time, dt);

    m_blackness = m_fade->GetValue();
    if (m_ending && m_blackness >= 1.0f)
        Finish();
    m_lastTime = time;
    m_dialog->Advance(time, dt);
    m_captionEffect.Advance(dt);
}

void CPartIntro::UpdateSubscenes(double time, double dt)
{
    IntroSubscene& current = m_subscenes[m_step];
    if (current.AdvanceCaptions(*m_voices))
        m_captionEffect.time = 0.0;
    current.Update(time, dt);
    if (m_step > 0)
        m_subscenes[m_step - 1].Update(time, dt);
    // A button held down may yet be clicked; the slide waits until it is let go.
    if (current.IsFinished() && !m_dialog->IsButtonHeld())
        Next();
}

void CPartIntro::ServeInput()
{
    // Full-auto play reads nothing and moves on at once.
    const bool clicked = m_app.GetMouse().WasButtonPressed(MouseButton::Left);
    if (!m_dialog->IsButtonHovered() && (m_app.IsFullAuto() || (clicked && !ShowCaptionWhole())))
    {
        SurveyTime(FormatString("CHAPTER%i_INTRO_CLICK_%i_AT_STEP_%i", m_position, ++m_clicks, m_step + 1));
        Next();
    }

    switch (m_dialog->TakeCommand())
    {
    case CIntroMenuDlg::kNext:
        if (!ShowCaptionWhole())
            Next();
        return;
    case CIntroMenuDlg::kBack:
        return Back();
    case CIntroMenuDlg::kSkip:
        return Skip();
    }
}

bool CPartIntro::ShowCaptionWhole()
{
    if (GetCaptionId().empty())
        return false;
    CTextObject text(m_app.GetGraphics());
    LayOutCaption(text, GetSceneOffset().y);
    const double whole = m_captionEffect.Length(text.glyphs.size());
    if (m_captionEffect.time >= whole)
        return false;
    m_captionEffect.time = whole;
    return true;
}

void CPartIntro::Next()
{
    if (m_ending)
        return;
    if (m_step + 1 == std::ssize(m_subscenes))
    {
        SurveyTime(FormatString("CHAPTER%i_INTRO_END_CLICKS_%i", m_position, m_clicks));
        return StartEnding(false);
    }
    ++m_step;
    m_voices->StopAllFX();
    EnterStep();
}

void CPartIntro::Back()
{
    if (!m_ending && --m_step >= 0)
        EnterStep();
}

void CPartIntro::Skip()
{
    SurveyTime(FormatString("CHAPTER%i_INTRO_SKIPPED_STEP_%i", m_position, m_step + 1));
    StartEnding(true);
    m_voices->StopAllFX();
    m_app.GetGraphics().SetCursorMode(GameCursor::Arrow);
}

void CPartIntro::EnterStep()
{
    m_subscenes[m_step].Restart(m_lastTime);
    m_captionEffect.time = 0.0;
    m_currentAlpha = MakeTween(m_timeline, 0.0f, 1.0f, 0.0, m_subscenes[m_step].GetCrossFadeTime(), 1, 1);
    m_previousAlpha.Reset();
    if (m_step > 0)
        m_previousAlpha = MakeTween(m_timeline, 1.0f, 0.0f, 0.0, m_subscenes[m_step - 1].GetCrossFadeTime(), 1, 1);
}

void CPartIntro::StartEnding(bool skipped)
{
    CLog::Instance().SurveyInt(FormatString("CHAPTER%i_INTRO_SKIP", m_position), skipped);
    m_ending = true;
    m_dialog->DisableButtons();
    FadeTo(1.0f);
}

void CPartIntro::FadeTo(float blackness)
{
    m_fade = MakeTween(m_timeline, m_blackness, blackness, 0.0, kFadeSeconds, 1, 1);
}

void CPartIntro::Finish()
{
    m_app.GetGraphics().SetCursorMode(GameCursor::Arrow);
    m_done = true;
}

void CPartIntro::SurveyTime(std::string_view key) const
{
    CLog::Instance().SurveyFloat(key, static_cast<float>(m_timeline->GetElapsed()));
}

std::string_view CPartIntro::GetCaptionId() const
{
    return m_step >= 0 ? m_subscenes[m_step].GetCaptionId() : std::string_view();
}

void CPartIntro::Draw()
{
    ClearToBlack(m_app.GetGraphics());
    if (m_step >= 0)
    {
        const CVector2 offset = GetSceneOffset();
        DrawSubscenes(m_subscenes.back().GetSize(), offset);
        DrawLetterbox(offset.y);
        DrawCaption(offset.y);
    }
    m_app.GetControlsManager().Render(m_dialog.Get());
    m_app.FadeToBlack(m_blackness);
}

void CPartIntro::DrawSubscenes(CVector2 size, CVector2 offset) const
{
    const bool crossFading = !m_ending && m_currentAlpha;
    // Also at alpha 0, until the next cross-fade: sprites drawn opaque still show.
    if (crossFading && m_previousAlpha)
        m_subscenes[m_step - 1].Draw(size, offset, m_previousAlpha->GetValue());
    m_subscenes[m_step].Draw(size, offset, crossFading ? m_currentAlpha->GetValue() : 1.0f);
}

void CPartIntro::DrawLetterbox(float band) const
{
    if (band <= 0.0f)
        return;
    const CVector2 screen = m_app.GetGraphics().GetSize().ToVector2();
    const CDrawParams solid(m_app.GetGraphics());
    for (const float top : {0.0f, screen.y - band})
        solid.DrawNow(solid.At(0.0f, top).Scaled(screen.x, band).Colored(kPackedBlack));
}

void CPartIntro::DrawCaption(float band)
{
    if (GetCaptionId().empty())
        return;
    CTextObject text(m_app.GetGraphics());
    LayOutCaption(text, band);
    m_captionEffect.Apply(text.glyphs);
    text.Draw();
}

void CPartIntro::LayOutCaption(CTextObject& text, float band) const
{
    const std::string_view caption = m_app.GetString(GetCaptionId());
    const CVector2 screen = m_app.GetGraphics().GetSize().ToVector2();
    text.SetFont(m_captionFont);

    const float height = text.MeasureText(caption, screen.x - 2 * kCaptionMargin, kCaptionFlags).y;
    const float top = screen.y - (band + height) / 2;
    text.keepGlyphs = true;
    text.LayoutInRect(caption, kCaptionMargin, top, screen.x - kCaptionMargin, top + height, kCaptionFlags,
                      DrawFlag::Smooth);
}

CVector2 CPartIntro::GetSceneOffset() const
{
    return (m_app.GetGraphics().GetSize().ToVector2() - m_subscenes.back().GetSize()) / 2;
}
