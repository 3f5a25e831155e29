#include "game/common/menu/menu_dialog_manager.h"

#include "engine/controls/controls_builder.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "game/common/game_services.h"
#include "game/common/menu/menu_button.h"
#include "sdk/place/place_file.h"

using namespace Engine;

namespace
{

constexpr float kFaintestBackdrop = 0.001f;

void SetEffect(Graphics::CGraphics& graphics, const CMatrix23& transform, float alpha)
{
    graphics.SetTransform2D(transform);
    graphics.SetDrawAlpha(ClampUnit(alpha));
}

void SetEffectOf(Graphics::CGraphics& graphics, const CMenuDialog& dialog,
                 const std::optional<CMatrix23>& transform = {})
{
    SetEffect(graphics, transform ? *transform : dialog.GetEffectTransform(), dialog.GetEffectAlpha());
}

void ClearEffect(Graphics::CGraphics& graphics)
{
    SetEffect(graphics, {}, 1.0f);
}

void DrawBackdrop(Graphics::CGraphics& graphics, float opacity)
{
    ClearEffect(graphics);
    graphics.EnableBlend();
    const uint32_t color = WithAlpha(kPackedBlack, FloatToInt<uint8_t>(opacity * 255.0f));
    Graphics::CDrawParams(graphics).DrawNowAtXYColored(graphics.GetWidth(), graphics.GetHeight(), color);
}

} // namespace

CMenuDialogManager::CMenuDialogManager(IGameServices& app, CRefPointer<CPlaceFile> placeFile, Fonts fonts)
    : m_app(app), m_fonts(std::move(fonts)), m_placeFile(std::move(placeFile))
{
}

CMenuDialogManager::~CMenuDialogManager() = default;

CRefPointer<CMenuDialog> CMenuDialogManager::CreateDialog(std::string_view name, Controls::CBaseControl* parent,
                                                          CPlaceFile* placeFile, bool buttonFonts)
{
    if (!parent || parent->IsDestroyed())
        parent = m_app.GetControlsManager().GetDesktop();
    CPlaceLayerNode& layer = (placeFile ? *placeFile : *m_placeFile).GetLayer(name);
    const CRefPointer<Controls::CDialog> root = m_app.GetControlsBuilder().CreateControl(parent, layer);
    CRefPointer<CMenuDialog> dialog = dynamic_cast<CMenuDialog*>(root.Get());
    if (!dialog)
    {
        root->Destroy();
        throw CException("Layer '%s' does not hold a menu dialog", name);
    }

    dialog->SetFont(m_fonts.dialog.Get());
    for (const auto& child : dialog->GetChildren())
    {
        if (buttonFonts && dynamic_cast<CMenuButton*>(child.Get()))
            child->SetFont(m_fonts.buttons.Get());
    }
    dialog->SetDialogManager(this);
    return dialog;
}

void CMenuDialogManager::ShowDialog(CMenuDialog& dialog, bool fade, double delay)
{
    CMenuDialog* previous = GetCurrentDialog();
    if (previous == &dialog)
        return;
    if (previous && previous != GetStackDialog(-1))
        m_stack.emplace_back(previous);

    if (fade)
    {
        dialog.FadeIn(delay);
    }
    else
    {
        dialog.SetFadeValue(1.0f);
        dialog.SetVisible(true);
    }
    MakeCurrent(dialog);
}

void CMenuDialogManager::ShowDialogReplacing(CMenuDialog& dialog)
{
    dialog.FadeIn();
    MakeCurrent(dialog);
}

void CMenuDialogManager::MakeCurrent(CMenuDialog& dialog)
{
    m_current = &dialog;
    m_app.GetControlsManager().SetFocus(&dialog);
    m_app.GetControlsManager().SetPopup(&dialog);
}

void CMenuDialogManager::CentreDialog(CMenuDialog& dialog) const
{
    CRect rect = dialog.GetRect();
    rect.Offset((m_app.GetGraphics().GetSize() - rect.Size()) / 2 - rect.TopLeft());
    dialog.SetRect(rect);
}

CMenuDialog* CMenuDialogManager::GetCurrentDialog() const
{
    return m_current && !m_current->IsDestroyed() ? m_current.Get() : nullptr;
}

CMenuDialog* CMenuDialogManager::GetStackDialog(int32_t index) const
{
    const size_t position = index < 0 ? m_stack.size() - 1 : static_cast<size_t>(index);
    return position < m_stack.size() ? m_stack[position].Get() : nullptr;
}

int32_t CMenuDialogManager::GetPendingCommand()
{
    CMenuDialog* dialog = GetCurrentDialog();
    return dialog ? dialog->TakePendingCommand() : CMenuDialog::kNoCommand;
}

void CMenuDialogManager::DrawDialog(CMenuDialog& dialog, const std::optional<CMatrix23>& transform) const
{
    const float backdropAlpha = m_app.GetTuning().GetFloat("DIALOG_BELOW_BLACK_ALPHA");
    SetEffectOf(m_app.GetGraphics(), dialog, transform);
    for (const auto& child : dialog.GetChildren())
    {
        if (!child->IsVisible())
            continue;
        if (auto* childDialog = dynamic_cast<CMenuDialog*>(child.Get()))
            DrawChildDialog(*childDialog, backdropAlpha);
        else
            m_app.GetControlsManager().Render(child.Get());
    }
    ClearEffect(m_app.GetGraphics());
}

void CMenuDialogManager::DrawChildDialog(CMenuDialog& child, float backdropAlpha) const
{
    if (child.IsDarkeningBelow() && child.GetDarkenValue() > kFaintestBackdrop)
        DrawBackdrop(m_app.GetGraphics(), child.GetDarkenValue() * backdropAlpha);
    DrawDialogAsOne(child);
}

void CMenuDialogManager::DrawDialogAsOne(CMenuDialog& dialog, const std::optional<CMatrix23>& transform) const
{
    SetEffectOf(m_app.GetGraphics(), dialog, transform);
    m_app.GetControlsManager().Render(&dialog);
    ClearEffect(m_app.GetGraphics());
}

void CMenuDialogManager::Clear()
{
    m_placeFile.Reset();
    m_stack.clear();
}
