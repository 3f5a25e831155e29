#pragma once

#include "engine/app/standard_application.h"
#include "engine/reflection/settings.h"
#include "engine/sound/sample_bank.h"
#include "game/app/frame_statistics.h"
#include "game/app/game_options.h"
#include "game/app/loading_display.h"
#include "game/app/save_notices.h"
#include "game/common/part.h"

class CPartGame;
class MiniGameBase;

/// The game: what all screens share, the current screen, and at most one mini-game over it.
class CGameApplication : public Engine::CStandardApplication, public IGameServices
{
public:
    CGameApplication();
    ~CGameApplication() override;

    void Update(double time, double dt) override;
    void Step(double time, double dt) override;
    void Draw() override;
    void DrawLoadingScreen(float fraction, bool /*ownLoad*/) override { m_loadingDisplay.Draw(fraction); }
    void FirstRunHook() override { WriteStartupPath(); }

    /// The current screen if it is of that class, else null. There is always one from Load to Exit.
    template <class Screen = CPart>
    Screen* FindScreen() const
    {
        return dynamic_cast<Screen*>(m_screen.Get());
    }
    /// Null when none runs.
    MiniGameBase* GetMiniGame() const { return m_miniGame.Get(); }

    /// Releases the current screen and starts this one. Never from within a screen.
    void SwitchToPart(Engine::CRefPointer<CPart> screen);
    void SwitchToSplashPart();
    void SwitchToVideoPart();
    void SwitchToMainMenuPart(bool chapterJustCompleted);
    void SwitchToBonusIntroPart();
    void SwitchToScrollerPart();
    /// These two take the chapter from the current profile, and throw CException when there is none.
    void SwitchToIntroPart();
    void SwitchToGamePart();
    /// Replaces all profiles by one named "test", takes a preset chapter order, and shows the main menu.
    void StartTestRun(int32_t preset);

    using CStandardApplication::GetKeyboard;
    using CStandardApplication::GetMouse;
    Engine::Graphics::CGraphics& GetGraphics() const override { return CStandardApplication::GetGraphics(); }
    Engine::Controls::CControlsManager& GetControlsManager() override { return *FindControlsManager(); }
    Engine::Controls::CControlsBuilder& GetControlsBuilder() override { return *FindControlsBuilder(); }
    Engine::CLocaleManager& GetLocaleManager() override { return CStandardApplication::GetLocaleManager(); }
    void SetMousePosition(int x, int y) override { SetCursorPosition(x, y); }
    bool IsLastStep() const override { return CStandardApplication::IsLastStep(); }
    bool IsFirstStep() const override { return CStandardApplication::IsFirstStep(); }

    const Engine::CSettings& GetTuning() const override { return m_tuning; }
    Engine::CRefPointer<Engine::Sound::CSoundPart> GetSoundPart(std::string_view name) override;
    Engine::Sound::CSoundPart* GetCommonSoundPart() const override { return m_commonSounds.Get(); }
    Engine::Graphics::CSprFile& GetCommonSprites() const override { return *m_commonSprites; }
    Engine::Graphics::CSprFile& GetFontSprites() const override { return *m_fontSprites; }
    Engine::Graphics::CRenderTarget& GetScreenTarget() const override { return *m_screenTarget; }

    int64_t LoadWithProgress(bool showProgress, bool updateControls, double seconds) override;
    void SetLoadingTitle(std::string_view title) override { m_loadingDisplay.SetTitle(title); }
    void SetLoadingPlace(CPlaceFile* place) override { m_loadingDisplay.SetPlace(place); }

    CGameConfigFile& GetConfigFile() const override { return static_cast<CGameConfigFile&>(*FindConfig()); }
    Engine::CStdGamePlayerProfiles& GetProfiles() const override { return *FindProfiles(); }
    void OnDisplayModeChanged(bool fullScreen, bool customCursor) override;
    bool SaveGameState() override;
    bool SaveConfigFile() override;
    Engine::CString TakeNotice() override;
    const std::vector<int32_t>& GetChapterOrder() const override { return m_chapterOrder; }

    void StartMiniGame(const MiniGameStart& start) override;
    bool IsMiniGameRunning() const override { return GetMiniGame() != nullptr; }
    bool IsMiniGameSilencingMusic() const override;

    void InstallScreensaver(std::string_view name) override;
    Engine::Wallpaper InstallWallpaper(const Engine::Graphics::CDrawParams& sprite, std::string_view name) override;
    void ReportLiveResources() const override { ReportResources(); }
    int GetFramesPerSecond() const override { return m_statistics.GetFramesPerSecond(); }
    bool HasGameCursors() const override { return m_customCursors; }

    bool IsCollectorsEdition() const override { return m_collectorsEdition; }
    bool IsLowMemory() const override { return m_lowMemory; }
    bool AreDebugKeysOn() const override { return m_debugKeys; }
    bool IsFullAuto() const override { return m_fullAuto; }
    bool IsFastMode() const override { return m_fastMode; }

protected:
    void ReadOptions(Engine::CEngineOptions& options, const Engine::CXMLNode& root) override;
    Engine::CString GetPackageName() const override;
    Engine::CString GetLocaleFileName() const override;
    void SetupLocale() override;
    /// The edition is told by its content.
    virtual bool HasCollectorsContent() const;
    Engine::CString GetConfigFileName() const override;
    std::unique_ptr<Engine::CEngineConfigFile> CreateConfig() override;
    std::unique_ptr<Engine::CStdGamePlayerProfile> CreateProfile() override;
    void OnConfigRefused(std::string_view path) override;
    Engine::CString GetTitleStringId() const override;
    void SetupGraphicsParams(Engine::Graphics::GraphicsModeParams& mode) override;
    void Load() override;
    bool ServeAltEnter() override;
    void Exit() override;
    void OnDisplayLost() override;

private:
    static constexpr double kMusicFromTheStart = -1.0;

    void SetupDemo();
    void LoadSharedResources();
    void AddTestProfile();
    void ShowFirstScreen();

    CGamePlayerProfile& GetPlayer() const;
    /// Whether the controls, rather than the screen, choose the cursor.
    bool IsScreenLedByControls() const;
    void FollowScreenResults();
    void FollowMenuResult();
    /// Keeps the old screen's sounds loaded until the new screen has started.
    void SwitchKeepingSounds(const std::function<void()>& switchScreen);

    void StepMiniGame(CPartGame& chapter, double time, double dt);
    void SurveyMiniGame(const CPartGame& chapter, std::string_view result) const;
    void EndMiniGame(CPartGame& chapter, double time, double dt);
    void ServeDebugKeys();

    void StoreChapter(CPartGame& chapter, CGamePlayerProfile& profile);
    /// True when a saved state was restored. Throws CException for a damaged one.
    bool LoadGameState();
    /// Makes the story go on at another position. The saved game belongs to the position that it was played at, so
    /// a move elsewhere drops it, saying so, rather than reading it into a chapter that it does not fit.
    void MoveStoryTo(int32_t position);

    GameOptions m_options;
    bool m_collectorsEdition = false;
    bool m_lowMemory = false;
    bool m_customCursors = false;
    bool m_debugKeys = false;
    bool m_fullAuto = false;
    bool m_fastMode = false;
    bool m_loaded = false;
    std::vector<int32_t> m_chapterOrder{2, 3, 1, 0, 4, 5};
    /// In seconds.
    double m_menuMusicPosition = kMusicFromTheStart;
    FrameStatistics m_statistics;

    Engine::CSettings m_tuning;
    Engine::Sound::CSampleBank m_sampleBank;
    Engine::CRefPointer<Engine::Sound::CSoundPart> m_commonSounds;
    Engine::CRefPointer<Engine::Graphics::CRenderTarget> m_screenTarget;
    Engine::CRefPointer<Engine::Graphics::SprResourceHolder> m_spriteHolder;
    Engine::CRefPointer<PlaceResourceHolder> m_placeHolder;
    Engine::CRefPointer<Engine::Graphics::CSprFile> m_commonSprites;
    Engine::CRefPointer<Engine::Graphics::CSprFile> m_fontSprites;
    LoadingDisplay m_loadingDisplay{*this};
    SaveNotices m_saveNotices;

    Engine::CRefPointer<CPart> m_screen;
    Engine::CRefPointer<MiniGameBase> m_miniGame;
    std::vector<Engine::CRefPointer<Engine::Graphics::CFont>> m_fonts;
};
