#pragma once

#include "game/common/menu/menu_dialog.h"

class IGameServices;

/// The IDs of the options dialog's controls.
namespace OptionsControl
{
inline constexpr int32_t Ok = 1500;
inline constexpr int32_t Cancel = 1501;
inline constexpr int32_t FullScreen = 1502;
inline constexpr int32_t EffectsVolume = 1503;
inline constexpr int32_t MusicVolume = 1504;
inline constexpr int32_t CustomCursor = 1505;
} // namespace OptionsControl

/// The options window of the main menu and of a chapter. A change of volume is heard at once.
///
/// The owner calls SetApplication() and LoadControls() and fades it in. When the pending command is Ok or Cancel it
/// fades the dialog out, and after Ok calls ApplyControls().
class CQuestOptionsDlg : public CMenuResizebleDialog
{
public:
    void SetApplication(IGameServices& application) { m_application = &application; }
    /// For an owner without a dialog manager, which would apply the fade and the scaling.
    void SetDrawsOwnEffect(bool draws) { m_drawsOwnEffect = draws; }

    void LoadControls();
    /// Switches the display and stores the choices in the application's options; writes no file.
    void ApplyControls();

    void OnControlsBuilt() override;
    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    void OnUpdate(double time, double step) override;

private:
    void LoadDisplayMode();
    bool OnMusicVolumeChanged(CBaseControl& slider, const Engine::Controls::CEventArgs& args);
    bool OnEffectsVolumeChanged(CBaseControl& slider, const Engine::Controls::CEventArgs& args);
    float GetVolume(int32_t sliderID) const;
    void PreviewEffects();

    IGameServices* m_application = nullptr;
    bool m_drawsOwnEffect = false;
    bool m_wasFullScreen = false;
    double m_lastPreviewTime = 0.0;
};
