#pragma once

#include "game/common/puzzle_dlg.h"
#include "game/common/tip_frame.h"

/// A balloon over the game. After `SetupFrame`, each message takes `SetBalloonText`, `ResetLayout`, `FitToText`,
/// `PlaceAt` and `Show`, in this order.
class CQuestHintDlg : public CCommandDlg
{
public:
    /// The child whose rectangle is the text box.
    static constexpr int32_t kTextID = 1001;
    /// The optional child under the text: a picture, or a button.
    static constexpr int32_t kPictureID = 1002;

    /// `TipFrame::Setup` with the dialog's own rectangle.
    void SetupFrame(Engine::Graphics::CSprFile& sprites, Engine::CRefPointer<Engine::Graphics::CFont> font,
                    TipTail tail);

    void SetBalloonText(std::string_view text);
    /// Gives the dialog and its children the rectangles of their place objects again.
    void ResetLayout();
    void FitToText();
    void PlaceAt(bool chooseSide, int32_t x, int32_t y);
    /// Below or above the point as asked.
    void PlaceOnSide(int32_t x, int32_t y, bool below);
    /// Below or above the point, and left of it or right of it, as asked.
    void PlaceOnSides(int32_t x, int32_t y, bool below, bool mirrored);

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    /// A click on a balloon does nothing, and goes no further.
    bool OnLButtonDown(const Engine::Controls::MouseArgs&) override { return true; }

private:
    BalloonRects GetRects() const;
    void ApplyRects(const BalloonRects& rects);
    void DrawBalloon(Engine::Controls::CControlsDrawContext& context) const;

    TipFrame m_frame;
};
