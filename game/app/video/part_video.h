#pragma once

#include "engine/video/video.h"
#include "game/app/video/subtitle_list.h"
#include "game/common/part.h"

class CPartVideoMenuDlg;
class PlaceResourceHolder;

namespace Engine::Graphics
{
class CFont;
class CSprFile;
class SprResourceHolder;
} // namespace Engine::Graphics

/// The opening film, fitted to the screen and paced by its music, with subtitles and a skip button.
class CPartVideo final : public CPart
{
public:
    explicit CPartVideo(IGameServices& app);
    ~CPartVideo() override;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    bool IsDone() const { return m_done; }

    const Engine::CVideo& GetVideo() const { return m_video; }
    const CSubtitleList& GetSubtitles() const { return *m_subtitles; }
    /// Where the picture lies on the screen.
    Engine::CRectF GetPictureRect() const;

private:
    void LoadResources();
    void OpenFilm();
    void ReadSubtitles();
    /// The skip button shows at once to a player who has seen the film, after a while to one who has not.
    void HoldSkipBackOnFirstViewing();
    void StepFade(double time, double dt);
    void LayOutDialog(const Engine::CRectF& picture);

    Engine::CRefPointer<Engine::Graphics::SprResourceHolder> m_spriteHolder;
    Engine::CRefPointer<Engine::Graphics::CSprFile> m_titleGlyphs;
    Engine::CRefPointer<Engine::Graphics::CFont> m_dialogFont;
    Engine::CRefPointer<PlaceResourceHolder> m_placeHolder;
    Engine::CVideo m_video;
    std::optional<CSubtitleList> m_subtitles;
    Engine::CRefPointer<CPartVideoMenuDlg> m_dialog;

    std::optional<double> m_startTime;
    float m_blackness = 1.0f;
    bool m_fadingOut = false;
    bool m_done = false;
};
