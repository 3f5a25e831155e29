#include "game/minigames/rad.h"

#include "engine/geometry/random.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"

#include <algorithm>
#include <numeric>

using namespace Engine;
using Graphics::CDrawList;

namespace
{

constexpr double kLatticeSeconds = 3;

std::vector<int> ShuffledNumbers(int count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int index = 1; index < count; ++index)
        std::swap(numbers[index], numbers[CSimpleRandom::Instance().Next() % (index + 1)]);
    return numbers;
}

} // namespace

void CMiniGameRad::Start()
{
    MiniGameBase::Start();
    BuildBoard();
    m_lattice = &Checked().Object("bg", "lattice");
    m_clip = Checked().Rect("bg", "clip");
    Checked().Layer("Hover");
    m_countPlate.Load(GetMenuDialog(), m_fontSmall.Get(), m_app.GetString("MINIGAME_RAD_COUNTER"),
                      static_cast<int>(m_fields.size() / 2));
    m_countPlate.Show(0);
    m_app.RunLoadingJob(false);
}

void CMiniGameRad::BuildBoard()
{
    const PlaceChecks place = Checked();
    const int pairs = place.Layer("parts").GetObjects().GetCount();
    // Also a stone beyond those that the images take needs the point where its image would show.
    for (const CPlaceObjectNode& stone : place.Layer("Stones").GetObjects())
        place.Points(stone, 1);
    const std::vector<int> images = ShuffledNumbers(pairs);
    const std::vector<int> stones = ShuffledNumbers(2 * pairs);

    m_fields.resize(stones.size());
    for (size_t dealt = 0; dealt < stones.size(); ++dealt)
    {
        Field& field = m_fields[stones[dealt]];
        field.stoneObject = &place.ObjectAt("Stones", stones[dealt]);
        field.outline = &place.ObjectAt("Stroke", stones[dealt]);
        field.shape = HitShape(*field.stoneObject);
        field.image = images[dealt / 2];
        field.imageObject = &place.ObjectAt("parts", field.image);
        field.imagePosition = CPoint::FromVector2(place.Points(*field.stoneObject, 1).front());
    }
}

std::optional<int> CMiniGameRad::GetShownImage(int stone) const
{
    const Field& field = m_fields.at(stone);
    return field.part.GetLevel() > 0 ? std::optional(field.image) : std::nullopt;
}

void CMiniGameRad::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    if (IsInputBlocked())
        return;
    for (Field& field : m_fields)
    {
        field.part.Step(m_timeline);
        field.stone.SetHovered(!field.matched && field.shape.Contains(GetCursorPixel()));
        field.stone.Step(m_timeline);
    }
    if (IsCompleted())
        return;

    if (m_picks.size() == 2)
        CheckPair();
    if (WasClicked())
        HandleClick();
}

void CMiniGameRad::HandleClick()
{
    for (Field& field : m_fields)
    {
        const bool hidden = !field.matched && field.part.GetLevel() <= 0 && std::ranges::count(m_picks, &field) == 0;
        if (!hidden || !field.shape.Contains(GetCursorPixel()))
            continue;
        PlayFX("fairies_click_stone");
        if (m_picks.size() < 2)
        {
            m_picks.push_back(&field);
            field.part.Show();
        }
    }
}

void CMiniGameRad::CheckPair()
{
    if (m_picks[0]->image == m_picks[1]->image)
    {
        for (Field* field : std::exchange(m_picks, {}))
        {
            field->matched = true;
            field->stone.Hide();
        }
        PlayFX("fairies_match");
        m_countPlate.Show(static_cast<int>(std::ranges::count_if(m_fields, &Field::matched) / 2));
        // The win is said with the last pair, as every frame says it; the lattice slides away under the caption,
        // which with the tuning's waits stands longer than the slide.
        if (std::ranges::all_of(m_fields, &Field::matched))
        {
            m_winTween = MakeTween(m_timeline, 0, 1, 0, kLatticeSeconds, 1, 1);
            Complete();
        }
    }
    else if (m_picks[0]->part.GetLevel() >= 1 && m_picks[1]->part.GetLevel() >= 1)
    {
        for (Field* field : std::exchange(m_picks, {}))
            field->part.Hide();
    }
}

void CMiniGameRad::Draw()
{
    DrawBackground();
    for (const Field& field : m_fields)
        DrawField(field);
    DrawLayerInRect(m_placeFile->GetLayer("Hover"), m_clip);
}

float CMiniGameRad::GetLatticeSlide() const
{
    return m_winTween ? m_winTween->GetValue() : 0;
}

void CMiniGameRad::DrawBackground() const
{
    const float slide = GetLatticeSlide() * m_lattice->GetTransform().GetScaledHeight();
    for (CPlaceObjectNode& object : m_placeFile->GetLayer("bg").GetObjects())
    {
        if (&object == m_lattice)
            object.DrawDirect(0, slide, false, 1);
        else
            DrawObjectClipped(object);
    }
}

void CMiniGameRad::DrawField(const Field& field) const
{
    CDrawList list(GetGraphics());
    field.stoneObject->Draw(list, 0, 0, false, field.stone.GetLevel());
    list.Flush();
    if (field.outline->IsSprite())
        field.outline->Draw(list, 0, 0, false, field.stone.GetHighlight());
    list.Flush();
    // An image that is no sprite, or a sprite without a picture, shows nothing, though its stones still pair.
    const CPlaceSpriteNode* image = AsDrawableSprite(*field.imageObject);
    if (!image)
        return;
    list.DrawCenteredScaledXYAtColoredSmooth(*image->GetDrawParams(), field.imagePosition, 1, 1,
                                             PackedWhiteWithAlpha(field.part.GetLevel()));
    list.Flush();
}
