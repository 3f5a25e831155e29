#include "game/minigames/differences.h"

#include "engine/core/color.h"
#include "engine/core/format.h"
#include "engine/geometry/angle.h"
#include "game/common/ease_out_back.h"
#include "game/common/stretching_statics.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

constexpr float kFoundScale = 1.2f;
/// Seconds.
constexpr double kVanishTime = 2;
constexpr double kFadeDelay = 0.5;
/// A found thing keeps its full alpha for most of its vanishing, so it turns gold at once and glows: a small one that
/// is still on its way out must not look as though it had been missed, nor one that is gold or orange itself.
constexpr uint32_t kFoundTint = Engine::PackRGBA(255, 214, 110, 255);
/// How much of its alpha the glow laid over it has: the glow lightens every colour.
constexpr float kFoundGlow = 0.6f;

/// The counter is made wide enough for this, and its plate a little wider than its text.
constexpr int kLargestCount = 99;
constexpr float kPlateAllowance = 10;

/// Swings about 1 ever less.
float ElasticOut(float t)
{
    constexpr float kPeriod = 0.3f;
    constexpr float kDamping = 10;
    if (t == 0 || t == 1)
        return t;
    return std::exp2(-kDamping * t) * std::sin((t - kPeriod / 4) * Geometry::kTwoPi / kPeriod) + 1;
}

} // namespace

CDifferencesPart::CDifferencesPart(CPlaceObjectNode& object)
    : m_object(&object), m_shape(object), m_center(object.GetCenter())
{
}

void CDifferencesPart::Update(const CRefPointer<CTimeNode>& timeline)
{
    if (!m_found || m_gone)
        return;
    if (!m_scaleTween)
    {
        m_scaleTween = MakeTween(timeline, 1, kFoundScale, 0, kVanishTime, 0, 1);
        m_fadeTween = MakeTween(timeline, 1, 0, kFadeDelay, kVanishTime, 0, 1);
    }

    const float scale = m_scaleTween->GetValue();
    m_scale = scale + ElasticOut(static_cast<float>(m_scaleTween->GetProgress()) / 2) * (kFoundScale - scale);
    m_alpha = EaseOutBack(m_fadeTween->GetValue());
    m_gone = m_scaleTween->IsFinished();
    if (m_gone)
    {
        m_scaleTween.Reset();
        m_fadeTween.Reset();
    }
}

void CDifferencesPart::Draw(const CRect& clip) const
{
    // A difference of another kind, or without pictures, is found where it lies but not drawn.
    if (m_gone || m_shape.GetRect().IsEmpty() || !m_object->IsSprite() || !m_object->AsSpriteObject().GetDrawParams())
        return;
    const CDrawParams& sprite = *m_object->AsSpriteObject().GetDrawParams();
    CDrawList list = MakeClippedList(sprite.GetGraphics(), clip);
    const uint32_t color = PackedWhiteWithAlpha(m_alpha);
    list.DrawCenteredScaledAtFColoredSmooth(sprite, m_center, {m_scale, m_scale},
                                            m_found ? ModulateColor(color, kFoundTint) : color);
    if (m_found)
        list.Draw(sprite.At(m_center)
                      .Centered()
                      .Scaled(m_scale, m_scale)
                      .Colored(ModulateColor(PackedWhiteWithAlpha(m_alpha * kFoundGlow), kFoundTint))
                      .WithFlags(DrawFlag::Smooth | DrawFlag::AddAlpha));
    list.Flush();
}

void CMiniGameDifferences::Start()
{
    MiniGameBase::Start();
    const PlaceChecks place = Checked();
    m_pictureRect = place.ObjectAt("MirrorsRects", 0).GetBounds();
    m_mirrorRect = place.ObjectAt("MirrorsRects", 1).GetBounds();
    for (CPlaceObjectNode& object : place.Layer("objects").GetObjects())
        m_parts.emplace_back(object);
    m_mirrorCursor = &place.ObjectAt("Cursor", 0);
    m_backgroundClip = place.Rect("bg", "clip");
    m_partsClip = place.ObjectAt("bg", 0).GetPixelRect();
    place.Layer("particles");

    m_counterFormat = m_app.GetString("CHAPTER1_MINIGAME_DIFFERENCES_COUNTER");
    GetMenuDialog().FitButtonToText(FormatCounter(kLargestCount, kLargestCount));
    if (CPuzzleResizableStatic* label = GetMenuDialog().FindLabel())
        label->MeasureText(FormatCounter(0, 0), -kPlateAllowance);
    m_effects = LoadChapterGlimFile("differences");
    m_app.RunLoadingJob(false);
}

void CMiniGameDifferences::Unload()
{
    MiniGameBase::Unload();
    m_parts.clear();
    m_effects->ClearEmitters();
}

CString CMiniGameDifferences::FormatCounter(int found, int total) const
{
    return FillText(m_counterFormat, {found, total});
}

void CMiniGameDifferences::Step(double time, double dt)
{
    // A board without differences is won at once, but only once it has been seen: a win cuts the opening short.
    const bool shown = IsPlaying();
    MiniGameBase::Step(time, dt);
    if (IsInputBlocked())
        return;
    ShowControlsCursor();
    UpdateParts();
    if (IsCompleted())
        return;
    if (shown && m_foundCount >= std::ssize(m_parts))
        Complete();
    UpdateMirrorCursor();
}

void CMiniGameDifferences::UpdateParts()
{
    const CPoint point = m_mirrorRect.Contains(GetCursorPos()) ? CPoint() : GetCursorPixel();
    bool found = false;
    for (auto part = m_parts.end(); part != m_parts.begin();)
    {
        (--part)->Update(m_timeline);
        if (!WasClicked() || !part->IsFoundAt(point))
            continue;
        ThrowParticles(*part);
        part->SetFound();
        std::rotate(part, part + 1, m_parts.end());
        PlayFX("chapter1_location4_mirror_parts");
        ++m_foundCount;
        found = true;
    }
    // A click on either picture that finds nothing puffs red where it fell, so that it does not pass unseen.
    const CVector2 cursor = GetCursorPos();
    if (WasClicked() && !found && !IsCompleted() && (m_pictureRect.Contains(cursor) || m_mirrorRect.Contains(cursor)))
        SpawnEffect(*m_effects, "wrong", cursor);
}

void CMiniGameDifferences::ThrowParticles(const CDifferencesPart& part) const
{
    for (const CPlaceObjectNode& source : m_placeFile->GetLayer("particles").GetObjects())
    {
        if (source.GetName() != part.GetObject().GetName())
            continue;
        std::vector<CVector2> points = Checked().Points(source, 0);
        if (points.empty())
            points.push_back(source.GetPixelRect().ToRectF().Center());
        for (const CVector2& point : points)
            SpawnEffect(*m_effects, "click", point);
    }
}

void CMiniGameDifferences::UpdateMirrorCursor() const
{
    const CVector2 cursor = GetCursorPos();
    const bool inMirror = m_mirrorRect.Contains(cursor);
    const CRectF& other = inMirror ? m_pictureRect : m_mirrorRect;
    const float shift = m_mirrorRect.left - m_pictureRect.left;
    const CVector2 mirrored(std::trunc(cursor.x + (inMirror ? -shift : shift)), cursor.y);

    const PlaceSDK::CTransformRecord& box = m_mirrorCursor->GetTransform();
    const CVector2 hotSpot(box.GetScaledWidth() * box.anchor.x, box.GetScaledHeight() * box.anchor.y);
    const CVector2 extent = m_mirrorCursor->GetObject().GetScreenSize().ToVector2() - hotSpot;
    m_mirrorCursor->SetHidden(!other.Contains(mirrored) || !other.Contains(mirrored + extent));
}

void CMiniGameDifferences::Draw()
{
    DrawLayerInRect(m_placeFile->GetLayer("bg"), m_backgroundClip);
    m_effects->DrawEmitters();
    for (const CDifferencesPart& part : m_parts)
        part.Draw(m_partsClip);
    if (CPuzzleResizableStatic* label = GetMenuDialog().FindLabel())
        label->SetControlText(FormatCounter(m_foundCount, static_cast<int>(m_parts.size())));
}
