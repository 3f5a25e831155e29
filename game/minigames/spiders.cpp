#include "game/minigames/spiders.h"

#include "engine/core/format.h"
#include "engine/graphics/graphics.h"
#include "game/common/screen_drawing.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

/// Seconds.
constexpr double kChangePhaseTime = 1;
constexpr float kEffectFinishDelay = 3;

/// Of the sprite "line".
constexpr int kPlainFrame = 0;
constexpr int kCrossingFrame = 1;

} // namespace

void CMiniGameSpiders::Start()
{
    MiniGameBase::Start();
    const PlaceChecks place = Checked();
    m_line = &place.Object("background", "line").AsSpriteObject();
    m_clip = place.Rect("background", "clip");
    for (int stage = 0; stage == 0 || m_placeFile->FindLayer(FormatString("stage%d", stage)); ++stage)
        m_stages.emplace_back(place, stage);
    m_effects = LoadChapterGlimFile("spiders");
    m_effects->SetFinishDelay(kEffectFinishDelay);
    m_countPlate.Load(GetMenuDialog(), m_fontSmall.Get(), m_app.GetString("MINIGAME_SPIDERS_COUNTER"),
                      static_cast<int>(m_stages.size()));
    m_countPlate.Show(0);
    m_app.RunLoadingJob(false);
}

void CMiniGameSpiders::Unload()
{
    MiniGameBase::Unload();
    m_drag.Drop();
    m_stages.clear();
    m_goalWords = Engine::CString();
}

void CMiniGameSpiders::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    // Once the game is won or skipped the web stands as it is under the praise: a spider in the hand is put down where
    // it stands, none is taken or carried again, and a web's own praise gives way to the game's.
    if (IsDecided())
    {
        m_drag.Drop();
        m_change = Change::None;
    }
    if (IsInputBlocked() || IsDecided())
        return;
    if (!m_opening && !m_closing && !std::exchange(m_appeared, true))
        SpawnAppearEffects();
    const bool changing = IsChangingStage();
    StepChange();
    if (changing || !m_app.IsLastStep())
        return;

    if (IsButtonDown())
        m_drag.Follow(GetCursorPixel());
    if (WasClicked() && m_drag.IsHolding())
        DropSpider();
    else if (WasClicked())
        PickSpider();
    else if (WasReleased() && m_drag.IsDragEndedAt(GetCursorPixel()))
        DropSpider();
}

void CMiniGameSpiders::SpawnAppearEffects()
{
    for (const SpiderWeb::Spider& spider : GetWeb().GetSpiders())
        SpawnEffect(*m_effects, "appear", spider.center.ToVector2());
}

void CMiniGameSpiders::StartChange(Change change)
{
    const float from = change == Change::FadeOut ? 1 : 0;
    m_change = change;
    m_changeTween = MakeTween(m_timeline, from, 1 - from, 0, kChangePhaseTime, 0, 1);
}

void CMiniGameSpiders::StepChange()
{
    if (!IsChangingStage() || !m_changeTween->IsFinished())
        return;
    if (m_change == Change::PraiseIn)
        StartChange(Change::FadeOut);
    else if (m_change == Change::FadeOut)
        StartStage();
    else if (m_app.IsLastStep())
        BeginStage();
}

// What was pressed while the last web was praised, or this one faded in, was not meant for it.
void CMiniGameSpiders::BeginStage()
{
    m_change = Change::None;
    BeginNewBoard();
}

void CMiniGameSpiders::StartStage()
{
    ++m_stage;
    m_effects->ClearEmitters();
    m_appeared = false;
    StartChange(Change::FadeIn);
    // Each web has more spiders than the last: the line says so as it comes in, and goes on saying it until a spider of
    // the new web is lifted, so that a player who looks up from the last one still reads how many there are now.
    if (m_goalWords.IsEmpty())
        m_goalWords = GetLineText();
    SetLineText(FillText(m_app.GetString("MINIGAME_SPIDERS_NEXT_WEB").AsView(),
                         {static_cast<int>(GetWeb().GetSpiders().size())})
                    .AsView());
}

void CMiniGameSpiders::PickSpider()
{
    const CPoint cursor = GetCursorPixel();
    const std::vector<SpiderWeb::Spider>& spiders = GetWeb().GetSpiders();
    const auto spider = std::ranges::find_if(spiders, [&](const PieceBox& each) { return each.Contains(cursor); });
    if (spider == spiders.end())
        return;
    m_drag.Grab(static_cast<int>(spider - spiders.begin()), spider->center, cursor);
    m_drag.NotePress(cursor);
    if (!m_goalWords.IsEmpty())
        SetLineText(m_goalWords.AsView());
}

void CMiniGameSpiders::DropSpider()
{
    const bool tangled = MoveHeldSpider();
    m_drag.Drop();
    if (tangled)
        return;
    // Counted at the drop that frees the web, before its praise.
    m_countPlate.Show(m_stage + 1);
    if (m_stage + 1 == m_stages.size())
        Complete();
    else
        StartChange(Change::PraiseIn);
}

CPoint CMiniGameSpiders::GetHeldPosition() const
{
    return GetWeb().GetSpiders()[m_drag.GetIndex()].KeptInside(m_clip, m_drag.GetPosition(GetCursorPixel()));
}

bool CMiniGameSpiders::MoveHeldSpider()
{
    // The count's plate stands over the top of the board, and a spider put down under it would be half hidden.
    CRect plate = m_countPlate.GetScreenRect();
    plate.Offset(-GetOrigin());
    m_stages[m_stage].MoveSpider(m_drag.GetIndex(), GetHeldPosition(), plate);
    return m_stages[m_stage].UpdateCrossings();
}

void CMiniGameSpiders::Draw()
{
    {
        CDrawList list = MakeStrictlyClippedList(GetGraphics(), m_clip);
        m_placeFile->DrawLayerObjects(list, m_placeFile->GetLayer("background"));
    }
    {
        const bool fading = m_change == Change::FadeOut || m_change == Change::FadeIn;
        const ScopedDrawAlpha faded(GetGraphics(),
                                    GetGraphics().GetDrawAlpha() * (fading ? m_changeTween->GetValue() : 1));
        if (m_drag.IsHolding())
        {
            // The held spider walks on with every frame, so that a blocked drop leaves it at the last free spot; while
            // the Hint's balloon holds the input it waits in the hand where it was.
            if (!IsInputBlocked())
                MoveHeldSpider();
            DrawWeb(true);
        }
        DrawWeb(false);
    }
    if (m_change == Change::PraiseIn || m_change == Change::FadeOut)
        DrawPraise(m_changeTween->GetValue());
    m_effects->DrawEmitters();
}

void CMiniGameSpiders::DrawWeb(bool held) const
{
    const std::vector<SpiderWeb::Spider>& spiders = GetWeb().GetSpiders();
    const auto positionOf = [&](int index) {
        return m_drag.IsHolding(index) ? GetHeldPosition() : spiders[index].center;
    };

    for (const SpiderWeb::Thread& thread : GetWeb().GetThreads())
        if ((m_drag.IsHolding(thread.first) || m_drag.IsHolding(thread.second)) == held)
            DrawThread(positionOf(thread.first), positionOf(thread.second), thread.crossing);

    CDrawList list = MakeStrictlyClippedList(GetGraphics(), m_clip);
    for (int index = 0; index < std::ssize(spiders); ++index)
    {
        const CPlaceSpriteNode* sprite = AsDrawableSprite(*spiders[index].object);
        if (sprite && m_drag.IsHolding(index) == held)
            list.DrawCenteredRotatedAtSmooth(*sprite->GetDrawParams(), positionOf(index), sprite->GetTransform().angle);
        list.Flush();
    }
}

void CMiniGameSpiders::DrawThread(CPoint from, CPoint to, bool crossing) const
{
    // A line without a picture, or without a frame for crossings, leaves those threads out.
    if (!m_line->GetDrawParams())
        return;
    const CVector2 span = (from - to).ToVector2();
    CDrawList list(GetGraphics());
    list.Draw(m_line->GetDrawParams()
                  ->At((from.x + to.x) / 2, (from.y + to.y) / 2)
                  .WithFrame(crossing ? kCrossingFrame : kPlainFrame)
                  .Centered()
                  .Rotated(std::atan2(span.y, span.x))
                  .Scaled(std::hypot(span.x, span.y), 1)
                  .WithFlags(DrawFlag::SmoothBlend));
    list.Flush();
}

void CMiniGameSpiders::DrawPraise(float alpha) const
{
    const CRectF clip = m_clip.ToRectF();
    DrawCaptionText(m_app.GetString("MINIGAME_SPIDERS_EXCELLENT").AsView(), clip.Center(), clip.Width(), alpha);
}
