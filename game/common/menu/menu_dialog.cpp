#include "game/common/menu/menu_dialog.h"

#include "engine/core/exception.h"
#include "game/common/ease_out_back.h"
#include "game/common/menu/menu_dialog_manager.h"
#include "sdk/place/place_object_node.h"

using namespace Engine;

namespace
{

constexpr float kFadeSpeed = 2.25f;
constexpr float kClosedScale = 0.7f;
constexpr float kScaleGrowth = 0.3f;

} // namespace

void CMenuDialog::FadeIn(double delay)
{
    SetVisible(true);
    SetBlocked(true);
    SetFadeValue(0.0f);
    m_fadeDelay = delay;
    m_fading = true;
    m_fadingIn = true;
}

void CMenuDialog::FadeOut()
{
    SetBlocked(true);
    SetFadeValue(1.0f);
    m_fading = true;
    m_fadingIn = false;
}

void CMenuDialog::SetDialogManager(CMenuDialogManager* manager)
{
    m_dialogManager = manager;
}

void CMenuDialog::ThrowWrongClass(int32_t id)
{
    throw CException("Control '%d' of a menu dialog is of the wrong class", id);
}

void CMenuDialog::LoadProperties()
{
    CDialog::LoadProperties();
    LoadProperty("position_center", m_positionCenter);
    LoadProperty("position_vcenter", m_positionVCenter);
}

bool CMenuDialog::OnCommand(int32_t senderID, int32_t)
{
    m_pendingCommand = senderID;
    return true;
}

void CMenuDialog::OnUpdate(double, double step)
{
    if (!IsVisible())
    {
        if (m_darkenBelow)
            m_darkenValue = 0.0f;
        return;
    }
    if (!m_fading)
    {
        m_darkenValue = 1.0f;
        return;
    }

    if (CMenuDialogManager* manager = m_dialogManager.Get())
        manager->SetAnimating();
    if (m_fadeDelay > 0.0)
        m_fadeDelay -= step;
    else
        AdvanceFade(static_cast<float>(step));
}

void CMenuDialog::AdvanceFade(float step)
{
    const float value = GetFadeValue() + (m_fadingIn ? kFadeSpeed : -kFadeSpeed) * step;
    SetFadeValue(ClampUnit(value));
    if (m_darkenBelow)
        m_darkenValue = GetFadeValue();

    if (m_fadingIn ? value > 1.0f : value < 0.0f)
    {
        m_fading = false;
        SetBlocked(!m_fadingIn);
        SetVisible(m_fadingIn);
    }
}

int32_t CMenuDialog::GetChildCount() const
{
    return static_cast<int32_t>(GetChildren().size());
}

Controls::CBaseControl* CMenuDialog::GetChild(int32_t index) const
{
    return index >= 0 && index < GetChildCount() ? GetChildAt(static_cast<size_t>(index)) : nullptr;
}

float CMenuDialog::GetEffectAlpha() const
{
    return GetFadeValue() * (2.0f - GetFadeValue());
}

float CMenuDialog::GetEffectScale() const
{
    const float eased = EaseOutBack(GetFadeValue());
    return kClosedScale + kScaleGrowth * eased * eased;
}

CMatrix23 CMenuDialog::GetEffectTransform(const CMatrix23& matrix) const
{
    const float scale = GetEffectScale();
    const CVector2 pivot = GetPivot();
    CMatrix23 scaled = matrix;
    scaled.ApplyPivot(pivot);
    scaled.Scale(scale, scale);
    scaled.Translate(pivot);
    return scaled;
}

CVector2 CMenuDialog::GetPivot() const
{
    return GetScreenRect().ToRectF().Center();
}

void CMenuPivotedDialog::OnControlsBuilt()
{
    const CPlaceObjectNode& object = *GetPlaceObject();
    const CVector2 point = object.GetProperties().Get<CVector2>("matrix_center");
    m_pivot = CPoint::FromVector2(object.GetWorldMatrix().TransformPoint(point));
}
