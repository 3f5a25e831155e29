#pragma once

#include "engine/core/referenced.h"
#include "engine/geometry/rect.h"
#include "game/chapter/chapter_component.h"

#include <optional>
#include <string_view>
#include <vector>

class CCommandDlg;
struct StepState;

enum class BalloonAnchor
{
    Center,
    TopLeft,
    BottomCenter,
};

struct BalloonPlacement
{
    /// On the screen; without one, the middle of the area above the panel.
    std::optional<Engine::CPoint> point{};
    BalloonAnchor anchor = BalloonAnchor::Center;
    /// One of the tail styles of TipFrame.
    int tail = 0;
};

/// The small dialogs that interrupt play. Each getter gives null while its dialog is closed.
class CChapterNotices : public CChapterComponent
{
public:
    explicit CChapterNotices(CPartGame& game);
    /// Destroys the dialogs.
    ~CChapterNotices();

    CPuzzleDlg* GetMessageBalloon() const;
    CPuzzleDlg* GetNothingToDoDialog() const;
    CPuzzleDlg* GetLocationCompleteDialog() const;
    CPuzzleDlg* GetHiddenResultDialog() const;

    void ShowMessageBalloon(std::string_view text, const BalloonPlacement& placement = {});
    /// Does nothing for null. While a win is praised, the dialog is open but shows only once the praise has stood.
    void OpenHiddenObjectResultDialog(CQuestObject* found);
    /// Builds, places and shows it.
    void OpenNothingToDoDialog();
    void HideNothingToDoDialog();

    /// The location-complete dialog opens after that many idle seconds. A running countdown is replaced.
    void StartLocationCompleteCountdown(float seconds);
    bool IsLocationCompletePending() const { return m_completePending; }
    /// Drops the countdown and the dialog.
    void CancelLocationComplete();
    void UpdateLocationComplete(double logicStep);

    /// Where the notices that the player has closed are drawn on the screen as they fade away. They still cover the
    /// room there, and a press there is theirs.
    std::vector<Engine::CRectF> GetFadingNoticeAreas() const;

    /// Once a step of location play: all four closers, in their order.
    void CloseAnswered(StepState& state);
    /// On the map only this one runs.
    void CloseNothingToDo(StepState& state);

    void Relayout();

private:
    bool IsLocationIdle() const;
    void OpenLocationCompleteDialog();
    void CenterAbovePanel(CPuzzleDlg& dialog) const;
    /// Lets a notice with one button be answered. True once it has faded out.
    bool UpdateNotice(CCommandDlg& dialog, StepState& state) const;
    void ShowHiddenObjectResult();
    void CloseHiddenObjectResult(StepState& state);
    void CloseMessageBalloon();
    void CloseLocationComplete(StepState& state);

    Engine::CRefPointer<CCommandDlg> m_balloon;
    Engine::CRefPointer<CCommandDlg> m_nothingToDo;
    Engine::CRefPointer<CCommandDlg> m_locationComplete;
    Engine::CRefPointer<CCommandDlg> m_hiddenResult;
    /// Open, but not yet shown.
    bool m_hiddenResultWaits = false;
    /// The mouse's poll count once the praise stood whole: a press made after it hurries the praise on.
    std::optional<int64_t> m_praiseWholeAfter;
    bool m_completePending = false;
    float m_completeCountdown = 0;
};
