#include "game/minigames/hole.h"

#include "engine/core/format.h"
#include "engine/sound/sound_part.h"
#include "game/common/screen_drawing.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file_local_manager.h"

using namespace Engine;

namespace
{

constexpr std::string_view kDragSound = "chapter1_location2_hole_items";

} // namespace

CMiniGameHole::CHoleItem::CHoleItem(CPlaceObjectNode& node)
    : object(&node), shape(node),
      position(CPoint::FromVector2(node.GetTransform().position.XY()) - shape.GetRect().Size() / 2)
{
}

CMiniGameHole::CMiniGameHole(IGameServices* app) : MiniGameBase(app) {}

CMiniGameHole::~CMiniGameHole() = default;

void CMiniGameHole::Start()
{
    MiniGameBase::Start();
    const PlaceChecks place = Checked();
    // An empty hole has no key to find, and can only be closed or skipped.
    for (CPlaceObjectNode& object : place.Layer("Items").GetObjects())
        m_items.emplace_back(object);
    m_dragRect = place.ObjectAt("Rect", 0).GetPixelRect();
    m_background = &place.Layer("bg");
    m_clip = place.Object("bg", "clip").GetPixelRect();
    m_app.RunLoadingJob(false);
}

void CMiniGameHole::Unload()
{
    MiniGameBase::Unload();
    for (const Particles::GlimEmitterRef& emitter : std::exchange(m_keyEmitters, {}))
        m_keyFile->RemoveEmitter(emitter.Get());
    m_items.clear();
    m_taken = nullptr;
    m_drag.Drop();
}

void CMiniGameHole::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    if (!IsInputBlocked() && !IsDecided())
        UpdateItems(time);
}

void CMiniGameHole::UpdateItems(double time)
{
    const CPoint cursor = GetCursorPixel();
    if (!IsButtonDown())
    {
        // A thing only clicked stays where it lay, which reads as a hole that does not answer: the line says how.
        m_drag.Follow(cursor);
        if (m_drag.IsHolding() && !m_drag.WasCarriedAway())
            SayOnLine(m_app.GetString("MINIGAME_HOLE_CLICKED").AsView());
        m_drag.Drop();
    }
    else if (m_drag.IsHolding())
    {
        m_drag.Follow(cursor);
        DragItem(cursor);
    }
    else if (const std::optional<int> picked = WasClicked() ? FindItemAt(cursor) : std::nullopt)
    {
        MoveToTop(*picked);
        CheckKey(m_items.back(), time);
        m_drag.Grab(static_cast<int>(m_items.size()) - 1, m_items.back().position, cursor);
        m_drag.NotePress(cursor);
    }
}

std::optional<int> CMiniGameHole::FindItemAt(CPoint point) const
{
    for (int index = static_cast<int>(m_items.size()) - 1; index >= 0; --index)
        if (m_items[index].HitTest(point))
            return index;
    return std::nullopt;
}

void CMiniGameHole::MoveToTop(int item)
{
    std::rotate(m_items.begin() + item, m_items.begin() + item + 1, m_items.end());
}

void CMiniGameHole::DragItem(CPoint cursor)
{
    if (!m_soundPart->IsFXPlaying(kDragSound))
        PlayFX(kDragSound);
    CHoleItem& item = m_items[m_drag.GetIndex()];
    item.position = LimitPosition(m_drag.GetPosition(cursor), m_dragRect.TopLeft(),
                                  m_dragRect.BottomRight() - item.shape.GetRect().Size());
}

void CMiniGameHole::CheckKey(const CHoleItem& item, double time)
{
    if (item.object->GetName() != GetKeyName())
        return;
    const CRect& rect = item.shape.GetRect();
    SpawnKeyParticles((rect.TopLeft() + rect.BottomRight()) / 2, time);
    // The key is won the way every game is, with its caption before the frame closes: a frame that vanished at the
    // grab left the player unsure whether the key had been taken.
    Complete();
    // Taken, it leaves the heap in its burst. Left lying there, it showed again once the caption had gone, as if the
    // grab had missed, and the panel receives it only after the frame has closed.
    if (IsCompleted())
        m_taken = item.object;
}

void CMiniGameHole::SpawnKeyParticles(CPoint at, double time)
{
    const Particles::CGlimFileLocalManager* particles = m_placeFile->GetParticleSet();
    if (!particles)
        return;
    m_keyFile =
        particles->FindGlimFileSafe(FormatString("glim/chapter%i/minigame-hole.glim", m_start.chapterNumber + 1));
    m_keyEmitters.push_back(m_keyFile->CreateEmitter("key", static_cast<float>(time)));
    m_keyEmitters.back()->position = CVector3(at.ToVector2());
}

void CMiniGameHole::Draw()
{
    if (Particles::CGlimFileLocalManager* particles = m_placeFile->GetParticleSet())
        particles->SetEmittersMatrix(CMatrix34::FromMatrix23(m_localTransform));
    {
        // The layer is handed the alpha itself, for the sake of its emitters; it must not apply twice.
        Graphics::CDrawList clipped = MakeStrictlyClippedList(GetGraphics(), m_clip);
        const ScopedDrawAlpha opaque(GetGraphics(), 1);
        m_placeFile->DrawLayerObjects(clipped, *m_background, 0, 0, m_alpha);
    }

    Graphics::CDrawList list(GetGraphics());
    list.sortByTexture = false;
    for (const CHoleItem& item : m_items)
        if (item.object != m_taken && item.object->IsSprite() && item.object->AsSpriteObject().GetDrawParams())
            list.DrawAtSmooth(*item.object->AsSpriteObject().GetDrawParams(), item.position);
    list.Flush();

    for (const Particles::GlimEmitterRef& emitter : m_keyEmitters)
    {
        emitter->SetTint({1, 1, 1, m_alpha});
        m_keyFile->DrawEmitter(emitter.Get());
    }
}
