#pragma once

#include "engine/graphics/text_effect.h"
#include "game/app/intro/intro_subscene.h"
#include "game/common/part.h"

class CIntroMenuDlg;

/// The slide show before a chapter, in a letterbox with captions below. It moves on by itself, on a click, or by its
/// buttons; a finished slide waits while one of the buttons is held down. A chapter number outside the chapter order
/// makes it a bonus intro, which leads to the credits.
class CPartIntro final : public CPart
{
public:
    CPartIntro(IGameServices& app, int32_t chapter);
    ~CPartIntro() override;

    void Start() override;
    void Relayout() override;
    void Update(double time, double dt) override;
    void Draw() override;

    bool IsDone() const { return m_done; }
    bool IsBonus() const { return m_position < 0; }
    int32_t GetChapterNumber() const { return m_chapter; }
    /// The slide on show, from 0; negative while the first is about to start.
    int GetStep() const { return m_step; }
    /// The locale id of the caption on show; empty for none.
    std::string_view GetCaptionId() const;

private:
    /// Fades the letters in, one after another.
    class CaptionEffect final : public Engine::Graphics::TextEffect
    {
        float Alpha(float progress, int) override { return FadingAlpha(progress); }
        Vector Offset(Vector position, float, int) override { return position; }
    };

    Engine::CRefPointer<CPlaceFile> LoadLoadingPlace();
    void ReadSubscenes();
    void LoadSounds();
    void SetLoadingTitle();
    void ShowLoadingScreen(CPlaceFile* loadingPlace);

    void UpdateSubscenes(double time, double dt);
    void ServeInput();
    /// True when the caption was still appearing: a first click shows the rest of it at once, to be read.
    bool ShowCaptionWhole();
    void Next();
    void Back();
    void Skip();
    void EnterStep();
    void StartEnding(bool skipped);
    void FadeTo(float blackness);
    void Finish();
    void SurveyTime(std::string_view key) const;

    void DrawSubscenes(Engine::CVector2 size, Engine::CVector2 offset) const;
    void DrawLetterbox(float band) const;
    void DrawCaption(float band);
    /// Lays the caption on show out in the lower band as it is drawn, and keeps its glyphs.
    void LayOutCaption(Engine::Graphics::CTextObject& text, float band) const;
    Engine::CVector2 GetSceneOffset() const;

    int32_t m_chapter;
    /// In the chapter order, from 1.
    int32_t m_position;
    Engine::CRefPointer<PlaceResourceHolder> m_placeHolder;
    std::vector<IntroSubscene> m_subscenes;
    Engine::CRefPointer<Engine::Sound::CSoundPart> m_voices;
    Engine::CRefPointer<Engine::Graphics::CFont> m_captionFont;
    Engine::CRefPointer<CIntroMenuDlg> m_dialog;

    int m_step = -1;
    int m_clicks = 0;
    double m_lastTime = 0.0;
    CaptionEffect m_captionEffect;
    TweenRef m_currentAlpha;
    TweenRef m_previousAlpha;
    TweenRef m_fade;
    float m_blackness = 1.0f;
    bool m_ending = false;
    bool m_done = false;
};
