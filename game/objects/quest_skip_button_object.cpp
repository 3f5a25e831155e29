#include "game/objects/quest_skip_button_object.h"

#include "engine/core/archive.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/text_object.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/share_of_time.h"
#include "game/common/charging_caption.h"
#include "game/common/game_services.h"
#include "game/common/skip_wait_words.h"
#include "sdk/place/place_object_node.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
/// What fills the charged part: the frame after a button's four, as a mini-game's Skip fills, so that only a Skip that
/// takes a click looks lit. A sprite without it fills with its last frame.
constexpr int kChargedFrame = 4;
constexpr int kUnchargedFrame = 3;
} // namespace

void CQuestSkipButtonObject::ReadBlock()
{
    m_caption = m_game.GetText("SKIP_MINIGAME");
}

void CQuestSkipButtonObject::Serialize(CArchive& archive)
{
    CQuestButtonObject::Serialize(archive);
    archive.Serialize(charge);
}

void CQuestSkipButtonObject::Update(double time, double step, bool inCurrentLocation)
{
    CQuestButtonObject::Update(time, step, inCurrentLocation);
    if (!inCurrentLocation || !enabled)
        return;
    charge = ClampUnit(charge + ShareOfTime(step, GetChargeTime()));
    if (!IsSayingWhenReady())
        return;
    // The words count down while they stand; once full, "ready in a second" is no longer true.
    const CString said = SkipWaitWords::Say(m_game.GetApplication(), charge, GetChargeTime());
    if (said.IsEmpty())
        m_game.GetMessageLine().Dismiss();
    else if (said != m_said)
        m_game.GetMessageLine().RewordMessage(said.AsView());
    m_said = said;
}

void CQuestSkipButtonObject::OnClick(double time, double step)
{
    if (charge != 1.0f)
        return SayWhenReady();
    CQuestButtonObject::OnClick(time, step);
    PlayClickSound();
}

float CQuestSkipButtonObject::GetChargeTime() const
{
    return m_game.GetApplication().GetTuningForMode("hint_charge_time");
}

// Clicked again while its words still show, it only brings them up to date: the line stays, and fails no second time.
void CQuestSkipButtonObject::SayWhenReady()
{
    const CString said = SkipWaitWords::Say(m_game.GetApplication(), charge, GetChargeTime());
    CMessageLine& line = m_game.GetMessageLine();
    if (IsSayingWhenReady())
        line.ChangeMessage(said.AsView());
    else
        line.ShowMessage(said.AsView());
    m_said = said;
}

bool CQuestSkipButtonObject::IsSayingWhenReady() const
{
    return !m_said.IsEmpty() && m_game.GetMessageLine().IsShowing(m_said.AsView());
}

void CQuestSkipButtonObject::Draw(float alpha, CDrawList& list)
{
    if (!IsVisible())
        return;
    // The charged face fades with the object by itself; the charge and the caption take its fade by hand.
    const float shown = alpha * GetPlaceObject().GetObject().GetColor().a;
    if (charge < 1.0f)
        DrawCharge(shown, list);
    else
        CQuestButtonObject::Draw(alpha, list);
    list.Flush();

    const CRectF box = GetPlaceObject().GetPixelRect().ToRectF();
    CTextObject text(list);
    text.SetFont(m_game.GetResources().fonts.medium);
    // Until it has charged it takes no click, and a bright caption read as ready.
    const uint32_t ready = PackedWhiteWithAlpha(shown);
    text.color = charge < 1.0f ? ChargingCaptionColor(ready) : ready;
    text.LayoutInRect(m_caption, box.left, box.top, box.right, box.bottom, TextFlag::Center | TextFlag::VCenter,
                      DrawFlag::Smooth);
}

void CQuestSkipButtonObject::DrawCharge(float alpha, CDrawList& list) const
{
    const CDrawParams* sprite = GetSprite();
    if (!sprite)
        return;
    const CRect box = GetPlaceObject().GetPixelRect();
    const int border = m_game.GetSettings().GetInt("hint_border_width");
    const int split = FloatToInt(static_cast<float>(box.Width() - border) * charge + static_cast<float>(border / 2));

    const auto drawFrom = [&](int frame, int left, int width, int height) {
        list.Draw(sprite->At(box.left + left, box.top)
                      .WithFrame(frame)
                      .Cropped(left, 0, std::max(width, 0), height)
                      .Colored(PackedWhiteWithAlpha(alpha))
                      .WithFlags(DrawFlag::SmoothBlend));
        list.Flush();
    };
    const int uncharged = std::min(kUnchargedFrame, sprite->GetFrameCount() - 1);
    const CPoint size = sprite->GetFrameSize(uncharged);
    drawFrom(std::min(kChargedFrame, sprite->GetFrameCount() - 1), 0, split, box.Height());
    drawFrom(uncharged, split, size.x - split, size.y);
}
