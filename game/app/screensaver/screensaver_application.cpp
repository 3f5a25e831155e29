#include "game/app/screensaver/screensaver_application.h"

#include "engine/app/entry.h"
#include "engine/controls/controls_builder.h"
#include "engine/core/timer.h"
#include "engine/geometry/noise.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_queue.h"
#include "game/app/application_factory.h"
#include "game/app/blank_screen.h"
#include "game/app/screensaver/background_scene_player.h"
#include "game/common/game_config_file.h"
#include "sdk/place/scene_code.h"

using namespace Engine;

CScreensaverApplication::CScreensaverApplication()
{
    PrepareApplication(*this);
    m_saveConfigOnExit = false;
}

CScreensaverApplication::~CScreensaverApplication() = default;

bool CScreensaverApplication::MayRun()
{
    // There is nothing to configure: the background is chosen in the game.
    return ParseScreensaverCommandLine(GetCommandLine()) == ScreensaverRequest::Show;
}

CString CScreensaverApplication::GetPackageName() const
{
    return kPackageName;
}

CString CScreensaverApplication::GetLocaleFileName() const
{
    return kLocaleFileName;
}

CString CScreensaverApplication::GetConfigFileName() const
{
    return CGameConfigFile::kCollectorsFileName;
}

std::unique_ptr<CEngineConfigFile> CScreensaverApplication::CreateConfig()
{
    auto config = std::make_unique<CGameConfigFile>();
    config->SetKeepsProfiles(false);
    return config;
}

void CScreensaverApplication::SetupGraphicsParams(Graphics::GraphicsModeParams& mode)
{
    mode.fullscreen = true;
    mode.colorBits = 24;
}

void CScreensaverApplication::Load()
{
    const ClockPause loading;
    SetSceneCodeEnabled(true);
    ReportResources();
    Geometry::PrepareNoiseTables();

    m_sampleBank.InstallTick();
    m_sampleBank.SetFilePrefix("ogg/");
    m_sampleBank.LoadFile(kSoundBankFileName);
    const int32_t background = static_cast<CGameConfigFile&>(*FindConfig()).GetScreensaverIndex();
    m_player = std::make_unique<CBackgroundScenePlayer>(*this, background);

    SetSystemCursorVisible(false);
    FindControlsBuilder()->SetLocaleManager(&GetLocaleManager());
}

void CScreensaverApplication::Exit()
{
    m_player.reset();
    m_sampleBank.Unload();
    // The queue still holds the last frame's textures and its vertex buffer; let go of them, so that the report lists
    // only what outlives the screensaver.
    Graphics::RenderQueue& queue = GetGraphics().GetRenderQueue();
    queue.FreeVertices();
    queue.FreeItems();
    ReportResources();
}

void CScreensaverApplication::Update(double time, double dt)
{
    m_player->Update(time, dt);
}

void CScreensaverApplication::Step(double, double dt)
{
    m_player->Step(dt);
}

void CScreensaverApplication::Draw()
{
    ClearToBlack(GetGraphics());
    m_player->Draw();
}

void CScreensaverApplication::DrawLoadingScreen(float, bool)
{
    ClearToBlack(GetGraphics());
}

void CScreensaverApplication::OnKeyDown(Key key)
{
    CStandardApplication::OnKeyDown(key);
    RequestQuit();
}

void CScreensaverApplication::OnMouseButtonDown(MouseButton button)
{
    CStandardApplication::OnMouseButtonDown(button);
    RequestQuit();
}

void CScreensaverApplication::OnMouseMove(int x, int y)
{
    CStandardApplication::OnMouseMove(x, y);
    if (m_lastMouse && m_lastMouse->x != x && m_lastMouse->y != y)
        RequestQuit();
    m_lastMouse = {x, y};
}
