#include "game/common/menu/options_dialog.h"

#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "engine/controls/slider.h"
#include "engine/core/timer.h"
#include "engine/graphics/graphics.h"
#include "engine/sound/sound_manager.h"
#include "game/common/common_sounds.h"
#include "game/common/game_config_file.h"
#include "game/common/game_services.h"

using namespace Engine;
using namespace Engine::Controls;
using Sound::CSoundManager;
using Sound::SoundCategory;

namespace
{

constexpr float kSliderSteps = 100.0f;
constexpr double kPreviewInterval = 0.2;
constexpr int kHighColorDepth = 16;

int32_t SliderPositionOf(SoundCategory category)
{
    return RoundToInt(CSoundManager::Instance().GetMasterVolume(category) * kSliderSteps);
}

} // namespace

void CQuestOptionsDlg::OnControlsBuilt()
{
    GetChildAs<CSlider>(OptionsControl::MusicVolume)
        .GetChangeEvent()
        .Add(this, &CQuestOptionsDlg::OnMusicVolumeChanged);
    GetChildAs<CSlider>(OptionsControl::EffectsVolume)
        .GetChangeEvent()
        .Add(this, &CQuestOptionsDlg::OnEffectsVolumeChanged);
}

void CQuestOptionsDlg::LoadControls()
{
    GetChildAs<CSlider>(OptionsControl::MusicVolume).SetPosition(SliderPositionOf(SoundCategory::Music));
    GetChildAs<CSlider>(OptionsControl::EffectsVolume).SetPosition(SliderPositionOf(SoundCategory::Effects));
    LoadDisplayMode();
    GetChildByID(OptionsControl::CustomCursor)
        .SetStyleBits(Style::Checked, m_application->GetConfigFile().GetOptions().customCursor);
}

void CQuestOptionsDlg::LoadDisplayMode()
{
    m_wasFullScreen = GetManager().GetGraphics().IsFullscreen();
    GetChildByID(OptionsControl::FullScreen).SetStyleBits(Style::Checked, m_wasFullScreen);
}

void CQuestOptionsDlg::OnUpdate(double time, double step)
{
    CMenuResizebleDialog::OnUpdate(time, step);
    // Alt+Enter works while the dialog is open, and Ok must not undo it.
    if (GetManager().GetGraphics().IsFullscreen() != m_wasFullScreen)
        LoadDisplayMode();
}

void CQuestOptionsDlg::ApplyControls()
{
    ConfigOptions& options = m_application->GetConfigFile().GetOptions();
    const bool fullScreen = GetChildByID(OptionsControl::FullScreen).HasStyle(Style::Checked);
    options.customCursor = GetChildByID(OptionsControl::CustomCursor).HasStyle(Style::Checked);
    m_application->OnDisplayModeChanged(fullScreen, options.customCursor);

    const Graphics::CGraphics& graphics = m_application->GetGraphics();
    options.use32BitColor = graphics.GetMode().colorBits > kHighColorDepth;
    options.fullScreen = graphics.IsFullscreen();
    options.effectsVolume = GetVolume(OptionsControl::EffectsVolume);
    options.musicVolume = GetVolume(OptionsControl::MusicVolume);
}

float CQuestOptionsDlg::GetVolume(int32_t sliderID) const
{
    return static_cast<float>(GetChildAs<CSlider>(sliderID).GetPosition()) / kSliderSteps;
}

bool CQuestOptionsDlg::OnMusicVolumeChanged(CBaseControl&, const CEventArgs&)
{
    CSoundManager::Instance().SetMasterVolume(SoundCategory::Music, GetVolume(OptionsControl::MusicVolume));
    return true;
}

bool CQuestOptionsDlg::OnEffectsVolumeChanged(CBaseControl&, const CEventArgs&)
{
    CSoundManager::Instance().SetMasterVolume(SoundCategory::Effects, GetVolume(OptionsControl::EffectsVolume));
    PreviewEffects();
    return true;
}

// The first change only starts the clock.
void CQuestOptionsDlg::PreviewEffects()
{
    const double now = CTimer::Instance().NowSeconds();
    if (m_lastPreviewTime > 0.0)
    {
        if (now - m_lastPreviewTime <= kPreviewInterval)
            return;
        PlayClickSound();
    }
    m_lastPreviewTime = now;
}

void CQuestOptionsDlg::Draw(CControlsDrawContext& context)
{
    if (!m_drawsOwnEffect)
        return CMenuResizebleDialog::Draw(context);

    Graphics::CGraphics& graphics = context.GetGraphics();
    graphics.SetTransform2D(GetEffectTransform());
    graphics.SetDrawAlpha(GetEffectAlpha());
    CMenuResizebleDialog::Draw(context);
    context.Flush();
    graphics.SetTransform2D({});
    graphics.SetDrawAlpha(1.0f);
}
