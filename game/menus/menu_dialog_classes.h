#pragma once

#include "game/common/menu/menu_dialog.h"

/// Asks for the normal or the expert mode. A mode's description shows while the pointer is on its button.
class CQuestGameModeDlg : public CMenuResizebleDialog
{
public:
    void OnControlsBuilt() override;

protected:
    void OnUpdate(double time, double step) override;
};

/// Plain dialogs under the names that the place file knows them by; ExtrasRoom and TrophyRoom do their work.
class CQuestExtrasDlg : public CMenuResizebleDialog
{
};

class CQuestExtrasViewDlg : public CMenuResizebleDialog
{
};

class CQuestTrophyRoomDlg : public CMenuResizebleDialog
{
};
