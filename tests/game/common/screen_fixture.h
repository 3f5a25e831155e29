#pragma once

#include "engine/controls/controls_builder.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/player_profiles.h"
#include "engine/graphics/font.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/spr_file_manager.h"
#include "game/common/game_controls.h"
#include "game/common/game_services.h"
#include "sdk/place/place_resource_holder.h"
#include "tests/support/content_folder.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/test_graphics.h"
#include "tests/support/matchers.h"
#include "tools/authoring/place/place_writer.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

namespace Testing
{

/// As much of an application as drawing needs; asking for more fails the test.
class DrawingServices final : public IGameServices
{
public:
    explicit DrawingServices(Engine::Graphics::CGraphics& graphics) : m_graphics(graphics) {}

    Engine::Graphics::CGraphics& GetGraphics() const override { return m_graphics; }
    Engine::Graphics::CRenderTarget& GetScreenTarget() const override { return *m_target; }
    Engine::Sound::CSoundPart* GetCommonSoundPart() const override { return nullptr; }

    Engine::Controls::CControlsManager& GetControlsManager() override { Refuse(); }
    Engine::Controls::CControlsBuilder& GetControlsBuilder() override { Refuse(); }
    Engine::CLocaleManager& GetLocaleManager() override { Refuse(); }
    void SetMousePosition(int, int) override { Refuse(); }
    bool IsLastStep() const override { Refuse(); }
    bool IsFirstStep() const override { Refuse(); }
    const Engine::CSettings& GetTuning() const override { Refuse(); }
    Engine::CRefPointer<Engine::Sound::CSoundPart> GetSoundPart(std::string_view) override { Refuse(); }
    Engine::Graphics::CSprFile& GetCommonSprites() const override { Refuse(); }
    Engine::Graphics::CSprFile& GetFontSprites() const override { Refuse(); }
    int64_t LoadWithProgress(bool, bool, double) override { Refuse(); }
    void SetLoadingTitle(std::string_view) override { Refuse(); }
    void SetLoadingPlace(CPlaceFile*) override { Refuse(); }
    CGameConfigFile& GetConfigFile() const override { Refuse(); }
    Engine::CStdGamePlayerProfiles& GetProfiles() const override { Refuse(); }
    void OnDisplayModeChanged(bool, bool) override { Refuse(); }
    bool SaveGameState() override { Refuse(); }
    bool SaveConfigFile() override { Refuse(); }
    const std::vector<int32_t>& GetChapterOrder() const override { Refuse(); }
    void StartMiniGame(const MiniGameStart&) override { Refuse(); }
    bool IsMiniGameRunning() const override { Refuse(); }
    bool IsMiniGameSilencingMusic() const override { Refuse(); }
    bool IsCollectorsEdition() const override { Refuse(); }
    bool IsLowMemory() const override { Refuse(); }
    bool AreDebugKeysOn() const override { Refuse(); }
    bool IsFullAuto() const override { Refuse(); }
    bool IsFastMode() const override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("Drawing should not need this service"); }

    Engine::Graphics::CGraphics& m_graphics;
    Engine::CRefPointer<Engine::Graphics::CRenderTarget> m_target = m_graphics.CreateScreenTarget();
};

/// A screen of 640 x 480 on which a test shows a place of its own making, with sprites from "art.spr".
class ScreenTest : public testing::Test
{
protected:
    ScreenTest()
    {
        RegisterGameControls();
        manager.CreateDesktop();
    }

    /// Appends a frame in one colour.
    void Paint(std::string_view sprite, int width, int height, uint32_t color)
    {
        art.AddFrame(sprite, Picture(width, height, color)).releasePixels = false;
    }

    CPlaceFile& LoadPlace()
    {
        Paint("blank", 1, 1, kWhite);
        art.Save(folder.Path("art.spr"));
        place.Save(folder.Path("test.place"));
        return *places->Load("test.place");
    }
    Engine::Graphics::CSprFile& Art() { return *sprites.Load("art.spr"); }

    /// Loads the place and builds its layer "dialog".
    template <class Dialog>
    Dialog& Build()
    {
        Engine::Controls::CControlsBuilder builder(manager);
        return dynamic_cast<Dialog&>(*builder.CreateControl(manager.GetDesktop(), LoadPlace().GetLayer("dialog")));
    }

    /// Updates the controls in steps of 1/64 s.
    void Wait(double seconds)
    {
        constexpr double kStep = 1.0 / 64;
        for (const double end = time + seconds; time < end; time += kStep)
            manager.Update(time, kStep);
    }
    void MoveTo(int x, int y)
    {
        graphics->GetMouse().OnMove(x, y);
        Poll();
    }
    void Press()
    {
        graphics->GetMouse().OnButtonDown(Engine::MouseButton::Left);
        Poll();
    }
    void Release()
    {
        graphics->GetMouse().OnButtonUp(Engine::MouseButton::Left);
        Poll();
    }
    void Click(int x, int y)
    {
        MoveTo(x, y);
        Press();
        Release();
    }
    Picture RenderControls()
    {
        return graphics.Render([&] { manager.Render(); });
    }

    ContentFolder folder;
    TestGraphics graphics{640, 480};
    DrawingServices app{*graphics};
    Authoring::CSpriteFileWriter art;
    Authoring::CPlaceWriter place{640, 480};
    Engine::Graphics::SprResourceHolder sprites{*graphics};
    Engine::CRefPointer<PlaceResourceHolder> places = Engine::MakeRef<PlaceResourceHolder>(*graphics);
    Engine::Controls::CControlsManager manager{*graphics};
    double time = 1;

private:
    void Poll()
    {
        graphics.PollInput();
        manager.ProcessInput();
    }
};

} // namespace Testing
