#pragma once

#include "game/interface/book_dlg.h"

class StrategyGuidePages;

/// Shows the strategy guide, a page at a time.
class CQuestGuideDlg : public CBookDlg
{
public:
    static constexpr int32_t kCounter = 1015;

    /// The model must outlive the dialog's use.
    void SetPages(const StrategyGuidePages& guide);
    void Refresh() override;

private:
    const StrategyGuidePages* m_guide = nullptr;
};

/// Shows one picture of the guide at its full size.
class CQuestGuidePictureDlg : public CCommandDlg
{
public:
    static constexpr int32_t kClose = 1001;
    /// The picture is centred on this control or, without one, on the dialog.
    static constexpr int32_t kPictureArea = 1002;

    /// Its place file must outlive the dialog's use.
    void SetPicture(CPlaceObjectNode& picture) { m_picture = &picture; }
    void Draw(Engine::Controls::CControlsDrawContext& context) override;

private:
    CPlaceObjectNode* m_picture = nullptr;
};
