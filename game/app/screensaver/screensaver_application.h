#pragma once

#include "engine/app/standard_application.h"
#include "engine/sound/sample_bank.h"

class CBackgroundScenePlayer;

/// The program under a name that ends in ".scr": it plays the background that the player chose among the extras, full
/// screen, until a key or the mouse is touched. It reads the configuration and never writes it.
class CScreensaverApplication : public Engine::CStandardApplication
{
public:
    CScreensaverApplication();
    ~CScreensaverApplication() override;

    void FirstRunHook() override { ReadInstallPath(); }
    bool IsAlreadyRunning() override { return false; }

    void Update(double time, double dt) override;
    void Step(double time, double dt) override;
    void Draw() override;
    void DrawLoadingScreen(float fraction, bool ownLoad) override;

    void OnKeyDown(Engine::Key key) override;
    void OnMouseButtonDown(Engine::MouseButton button) override;
    void OnMouseMove(int x, int y) override;

protected:
    bool MayRun() override;
    Engine::CString GetPackageName() const override;
    Engine::CString GetLocaleFileName() const override;
    Engine::CString GetConfigFileName() const override;
    std::unique_ptr<Engine::CEngineConfigFile> CreateConfig() override;
    void SetupGraphicsParams(Engine::Graphics::GraphicsModeParams& mode) override;
    void Load() override;
    void Exit() override;

private:
    std::optional<Engine::CPoint> m_lastMouse;
    Engine::Sound::CSampleBank m_sampleBank;
    std::unique_ptr<CBackgroundScenePlayer> m_player;
};
