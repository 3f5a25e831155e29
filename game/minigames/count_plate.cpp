#include "game/minigames/count_plate.h"

#include "engine/core/format.h"
#include "game/common/stretching_statics.h"
#include "game/minigames/mini_game_menu_dlg.h"

using namespace Engine;

namespace
{

/// The plate is as wide for every count as for the first.
constexpr float kPlateAllowance = 10;

} // namespace

void CountPlate::Load(CMiniGameMenuDlg& menu, Graphics::CFont* font, const CString& format, int total)
{
    m_format = format;
    m_total = total;
    m_plate = dynamic_cast<CPuzzleResizableStatic*>(menu.FindChildByID(kID));
    if (!m_plate)
        return;
    m_plate->SetFont(font);
    m_plate->MeasureText(FillText(m_format, {0, m_total}).AsView(), -kPlateAllowance);
}

void CountPlate::Show(int done) const
{
    if (m_plate)
        m_plate->SetControlText(FillText(m_format, {done, m_total}));
}

void CountPlate::ShowSolved() const
{
    Show(m_total);
}

CRect CountPlate::GetScreenRect() const
{
    return m_plate ? m_plate->GetPlateScreenRect() : CRect();
}
