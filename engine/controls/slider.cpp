#include "engine/controls/slider.h"

#include "engine/controls/button.h"
#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "engine/controls/range_scale.h"

#include <algorithm>

namespace Engine::Controls
{
namespace
{

constexpr uint32_t kTrackColor = 0xFFE3E8E9;
constexpr int32_t kArrowID = -1;

struct ArrowLook
{
    const char* text;
    uint32_t frameState;
};

constexpr ArrowLook kVerticalArrows[] = {{"^", FrameState::ScrollUp}, {"u", FrameState::ScrollDown}};
constexpr ArrowLook kHorizontalArrows[] = {{"<", FrameState::ScrollLeft}, {">", FrameState::ScrollRight}};

} // namespace

CSlider::CSlider() = default;

CSlider::~CSlider() = default;

void CSlider::CreateArrowButtons()
{
    for (auto& arrow : m_arrows)
        arrow = MakeRef<CButton>();
}

void CSlider::SetArrowSize(int32_t length, int32_t breadth)
{
    m_arrowLength = length;
    m_arrowBreadth = breadth;
}

void CSlider::PostCreate()
{
    const ControlsLook& look = GetManager().GetLook();
    SetArrowSize(look.arrowLength, look.arrowBreadth);
    for (size_t index = 0; index < m_arrows.size(); ++index)
    {
        if (!m_arrows[index])
            continue;
        const ArrowLook& arrow = (IsVertical() ? kVerticalArrows : kHorizontalArrows)[index];
        const CRect rect = GetArrowRect(index);
        m_arrows[index]->Create(GetManager(), this, rect.left, rect.top, rect.Width(), rect.Height(), arrow.text,
                                Style::Visible | Style::Child | ButtonStyle::AutoRepeat, kArrowID);
        m_arrows[index]->SetFrameControl(FrameControl::Scroll, arrow.frameState);
    }
    PlaceThumb();
}

void CSlider::OnSize(int32_t, int32_t)
{
    for (size_t index = 0; index < m_arrows.size(); ++index)
    {
        if (m_arrows[index])
            m_arrows[index]->SetRect(GetArrowRect(index));
    }
    PlaceThumb();
}

int32_t CSlider::GetLength() const
{
    return AlongAxis(GetClientRect().Width(), GetClientRect().Height());
}

int32_t CSlider::GetBreadth() const
{
    return AlongAxis(GetClientRect().Height(), GetClientRect().Width());
}

int32_t CSlider::GetTrackLength() const
{
    const ControlsLook& look = GetManager().GetLook();
    return GetLength() - 2 * look.arrowLength - look.thumbLength;
}

CRect CSlider::AxisRect(int32_t start, int32_t length, int32_t crossStart, int32_t breadth) const
{
    if (IsVertical())
        return {crossStart, start, crossStart + breadth, start + length};
    return {start, crossStart, start + length, crossStart + breadth};
}

CRect CSlider::GetThumbRect() const
{
    const ControlsLook& look = GetManager().GetLook();
    return AxisRect(look.arrowLength + m_thumbOffset, look.thumbLength, 0, GetBreadth());
}

CRect CSlider::GetArrowRect(size_t arrow) const
{
    const int32_t start = arrow == 0 ? 0 : GetLength() - m_arrowLength;
    return AxisRect(start, m_arrowLength, (GetBreadth() - m_arrowBreadth) / 2, m_arrowBreadth);
}

void CSlider::PlaceThumb()
{
    if (HasManager())
        m_thumbOffset = PositionToPixels(m_position, m_minimum, m_maximum, std::max(GetTrackLength(), 0));
}

void CSlider::SetRange(int32_t minimum, int32_t maximum)
{
    maximum = std::max(minimum, maximum);
    // A list sets its range at every redraw, which must not snap a thumb that is being dragged.
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_position = std::clamp(m_position, m_minimum, m_maximum);
    PlaceThumb();
}

bool CSlider::SetPosition(int32_t value)
{
    value = std::clamp(value, m_minimum, m_maximum);
    if (value == m_position)
        return false;
    m_position = value;
    PlaceThumb();
    return true;
}

void CSlider::SetPositionAndNotify(int32_t value)
{
    if (SetPosition(value))
        NotifyChange();
}

bool CSlider::SetThumbOffset(int32_t pixels)
{
    const int32_t trackLength = GetTrackLength();
    if (trackLength <= 0)
        return false;
    pixels = std::clamp(pixels, 0, trackLength);
    if (pixels == m_thumbOffset)
        return false;
    m_thumbOffset = pixels;
    m_position = static_cast<int32_t>(m_minimum + (int64_t{m_maximum} - m_minimum) * pixels / trackLength);
    return true;
}

void CSlider::SetThumbOffsetAndNotify(int32_t pixels)
{
    const int32_t oldPosition = m_position;
    SetThumbOffset(pixels);
    if (m_position != oldPosition)
        NotifyChange();
}

void CSlider::NotifyChange()
{
    const CRefPointer<CBaseControl> held(this);
    if (CBaseControl* parent = GetParent())
        SendNotifyMessage(*parent, *this, NotifyCode::Changed);
    m_changeEvent.Fire(*this);
}

HitCode CSlider::HitTest(int32_t x, int32_t y)
{
    return PointInRect(GetThumbRect(), x, y) ? HitCode::SliderThumb : HitCode::SliderTrack;
}

bool CSlider::MessageHandler(ControlMessage& message)
{
    switch (message.type)
    {
    case MessageType::Command:
        if (HandleArrowButton(message.related))
            return true;
        break;
    case MessageType::KeyDown:
        if (!GetManager().GetCapture() && HandleKey(message.key))
            return true;
        break;
    case MessageType::LButtonDown:
        StartDrag(message);
        break;
    case MessageType::MouseMove:
        if (m_dragging && HasCapture())
            SetThumbOffsetAndNotify(GetTrackCoordinate(message) - m_dragOffset);
        break;
    case MessageType::LButtonUp:
        ReleaseCapture();
        break;
    default:
        break;
    }
    return CBaseControl::MessageHandler(message);
}

bool CSlider::HandleArrowButton(const CBaseControl* sender)
{
    if (!sender || (sender != m_arrows[0].Get() && sender != m_arrows[1].Get()))
        return false;
    SetPositionAndNotify(sender == m_arrows[0].Get() ? m_position - m_lineStep : m_position + m_lineStep);
    return true;
}

bool CSlider::HandleKey(Key key)
{
    switch (key)
    {
    case Key::Home:
        SetPositionAndNotify(m_minimum);
        return true;
    case Key::End:
        SetPositionAndNotify(m_maximum);
        return true;
    case Key::Left:
        SetPositionAndNotify(m_position - m_lineStep);
        return true;
    case Key::Right:
        SetPositionAndNotify(m_position + m_lineStep);
        return true;
    default:
        return false;
    }
}

int32_t CSlider::GetTrackCoordinate(const ControlMessage& message) const
{
    return AlongAxis(message.x, message.y) - GetManager().GetLook().arrowLength;
}

void CSlider::StartDrag(const ControlMessage& message)
{
    GetManager().CaptureMouse(*this);
    m_dragging = message.hitCode == HitCode::SliderThumb || message.hitCode == HitCode::SliderTrack;
    if (message.hitCode == HitCode::SliderThumb)
    {
        m_dragOffset = GetTrackCoordinate(message) - m_thumbOffset;
    }
    else if (message.hitCode == HitCode::SliderTrack)
    {
        m_dragOffset = GetManager().GetLook().thumbLength / 2;
        SetThumbOffsetAndNotify(GetTrackCoordinate(message) - m_dragOffset);
    }
}

void CSlider::Draw(CControlsDrawContext& context)
{
    if (!IsVisible())
        return;
    const int32_t arrowLength = GetManager().GetLook().arrowLength;
    context.Fill(AxisRect(arrowLength, GetLength() - 2 * arrowLength, 0, GetBreadth()), kTrackColor);
    GetManager().GetDrawing().DrawButtonFace(context, GetThumbRect(), false);
    CBaseControl::Draw(context);
}

} // namespace Engine::Controls
