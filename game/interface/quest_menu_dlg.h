#pragma once

#include "game/common/puzzle_dlg.h"
#include "game/interface/hud_controls.h"

#include <memory>

class CPartGame;
class CQuestInventoryHint;

/// Where the inventory panel lies, for the controls around it.
struct PanelGeometry
{
    Engine::CRect cells;
    Engine::CRect outer;
    Engine::CMatrix23 toScreen;

    Engine::CPoint ToScreen(Engine::CPoint point) const;
};

/// The buttons around the inventory panel, the back button and the message line. It never fades.
class CQuestMenuDlg : public CCommandDlg
{
public:
    CQuestMenuDlg();
    ~CQuestMenuDlg() override;

    /// Makes the hover tip. The chapter must outlive the dialog's use.
    void CreateHint(CPartGame& game);
    /// The message line reaches from the top of the screen down to `bottomLine`.
    void LayoutHud(const PanelGeometry& panel, int32_t bottomLine);
    /// The message's banner begins beside the back button in a room that shows it, and spans the whole top elsewhere,
    /// so that its text stands in the middle.
    void LayoutMessageLine(bool besideBack);
    void UpdateHints(double time, double step);
    CQuestInventoryHint& GetHint() const { return *m_hint; }

    /// Null when the content lacks it.
    CBaseControl* FindControl(HudControl id) const { return FindChildByID(static_cast<int32_t>(id)); }
    void SetEntryText(std::string_view text);

protected:
    void OnUpdate(double time, double step) override;

private:
    void LayoutPanelButtons(const PanelGeometry& panel);
    void SetUpHint();
    std::string_view GetTipTextID() const;
    Engine::CPoint GetTipPoint() const;

    CPartGame* m_game = nullptr;
    std::unique_ptr<CQuestInventoryHint> m_hint;
    int32_t m_messageBottom = 0;
    bool m_messageBesideBack = true;
    int32_t m_hoveredID = kNoCommand;
    Engine::CPoint m_hoveredCenter;
    int32_t m_pendingID = kNoCommand;
    float m_tipDelay = 0;
    /// Read with the other tuning of the tips, so that the setting must be there; no tip moves by it.
    float m_tipOffset = 0;
    float m_tipCountdown = 0;
};
