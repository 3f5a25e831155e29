#pragma once

#include "engine/controls/base_control.h"

namespace Engine::Controls
{

class CButton;

/// An integer between a minimum and a maximum, shown as a thumb on a track; see SliderStyle.
class CSlider : public CBaseControl
{
public:
    CSlider();
    ~CSlider() override;

    int32_t GetMinimum() const { return m_minimum; }
    int32_t GetMaximum() const { return m_maximum; }
    /// Brings the position into the new range, without a notification.
    void SetRange(int32_t minimum, int32_t maximum);
    /// The change that an arrow button or an arrow key makes.
    void SetLineStep(int32_t step) { m_lineStep = step; }

    int32_t GetPosition() const { return m_position; }
    /// Clamps the value to the range. Returns whether the position changed.
    bool SetPosition(int32_t value);
    /// On a change, also notifies the parent and fires the change event.
    void SetPositionAndNotify(int32_t value);

    /// Pixels between the start of the track and the thumb.
    int32_t GetThumbOffset() const { return m_thumbOffset; }
    /// Clamps the offset to the track and takes the position from it. Returns whether the thumb moved.
    bool SetThumbOffset(int32_t pixels);
    void SetThumbOffsetAndNotify(int32_t pixels);

    CEvent& GetChangeEvent() { return m_changeEvent; }

    /// Gives the slider an arrow button at each end. Call it before Create().
    virtual void CreateArrowButtons();
    /// How far the thumb can travel, in pixels.
    virtual int32_t GetTrackLength() const;

    HitCode HitTest(int32_t x, int32_t y) override;
    bool MessageHandler(ControlMessage& message) override;
    void Draw(CControlsDrawContext& context) override;

protected:
    void PostCreate() override;
    void OnSize(int32_t width, int32_t height) override;

    /// The size of the arrow buttons. The track does not depend on it.
    void SetArrowSize(int32_t length, int32_t breadth);

private:
    bool IsVertical() const { return HasStyle(SliderStyle::Vertical); }
    int32_t AlongAxis(int32_t x, int32_t y) const { return IsVertical() ? y : x; }
    int32_t GetLength() const;
    int32_t GetBreadth() const;
    int32_t GetTrackCoordinate(const ControlMessage& message) const;
    CRect AxisRect(int32_t start, int32_t length, int32_t crossStart, int32_t breadth) const;
    CRect GetThumbRect() const;
    CRect GetArrowRect(size_t arrow) const;
    void PlaceThumb();
    void NotifyChange();

    bool HandleArrowButton(const CBaseControl* sender);
    bool HandleKey(Key key);
    void StartDrag(const ControlMessage& message);

    int32_t m_minimum = 0;
    int32_t m_maximum = 100;
    int32_t m_position = 0;
    int32_t m_thumbOffset = 0;
    bool m_dragging = false;
    int32_t m_dragOffset = 0;
    int32_t m_lineStep = 1;
    int32_t m_arrowLength = 0;
    int32_t m_arrowBreadth = 0;
    std::array<CRefPointer<CButton>, 2> m_arrows;
    CEvent m_changeEvent;
};

} // namespace Engine::Controls
