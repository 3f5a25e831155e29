#include "game/minigames/pairs.h"

#include "engine/geometry/angle.h"
#include "engine/geometry/random.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace Engine::Geometry;

namespace
{

constexpr int kMostCardsAcross = 100;
constexpr double kFadeTime = 1.0;

constexpr uint32_t kPairTint = PackRGBA(255, 0, 0, 255);
constexpr uint32_t kFirstPickTint = PackRGBA(0, 255, 0, 255);
// A pale sky blue: a deep one sinks into the dark velvet of the page.
constexpr uint32_t kSecondPickTint = PackRGBA(110, 190, 255, 255);

// A card that is not one of the pair shakes its head at a click and stays dark for a while, so that a wrong pick looks
// wrong at once and still does when the player looks back at it: it is dropped there and then, and is never green.
constexpr float kRefusalTime = 2.0f;
/// The shake is the refusal's first part, and all of a let-go of the held card, which the player chose; the shade comes
/// back in the refusal's last part.
constexpr float kShakeTime = 0.6f;
constexpr float kShadeReturnTime = 0.4f;
/// What is left of each channel of a refusing card until its shade comes back.
constexpr float kRefusedShade[] = {0.37f, 0.33f, 0.43f};
/// Radians, and swings to and fro within the shake.
constexpr float kShakeAngle = 0.35f;
constexpr float kShakeSwings = 3;

/// Nought for a point inside.
float DistanceFrom(const CRectF& rect, CVector2 point)
{
    const float dx = std::max({rect.left - point.x, 0.0f, point.x - rect.right});
    const float dy = std::max({rect.top - point.y, 0.0f, point.y - rect.bottom});
    return std::hypot(dx, dy);
}

} // namespace

void CMiniGamePairs::CPairsCard::Step(const CRefPointer<CTimeNode>& timeline, double step)
{
    if (!level.IsRunning() && (fadingIn || fadingOut))
        level.Follow(MakeTween(timeline, fadingIn ? 0 : 1, fadingIn ? 1 : 0, 0, kFadeTime, 0, 1));
    if (level.Step())
        fadingIn = fadingOut = false;
    refusal = std::max(0.0f, refusal - static_cast<float>(step));
}

void CMiniGamePairs::CPairsCard::FadeAway(const CRefPointer<CTimeNode>& timeline)
{
    // From wherever a fade-in has got to.
    fadingIn = false;
    fadingOut = true;
    level.Follow(MakeTween(timeline, level.Get(), 0, 0, kFadeTime, 0, 1));
}

void CMiniGamePairs::CPairsCard::Stay(const CRefPointer<CTimeNode>& timeline)
{
    // The fade that the found pair began in this very step is taken back.
    fadingOut = false;
    fadingIn = level.Get() < 1;
    level.Follow(fadingIn ? MakeTween(timeline, level.Get(), 1, 0, kFadeTime, 0, 1) : TweenRef());
}

uint32_t CMiniGamePairs::CPairsCard::GetDrawnTint() const
{
    const float share = std::min(1.0f, refusal / kShadeReturnTime);
    const auto shade = [&](float left) { return ChannelToByte(1 - share * (1 - left)); };
    return ModulateColor(tint,
                         PackRGBA(shade(kRefusedShade[0]), shade(kRefusedShade[1]), shade(kRefusedShade[2]), 255));
}

float CMiniGamePairs::CPairsCard::GetShake() const
{
    const float left = std::max(0.0f, kShakeTime - (refusalLength - refusal)) / kShakeTime;
    return kShakeAngle * left * std::sin((1 - left) * kShakeSwings * kTwoPi);
}

void CMiniGamePairs::Start()
{
    MiniGameBase::Start();
    m_columns = GetIntParam("num_x", 1, kMostCardsAcross);
    m_rows = GetIntParam("num_y", 1, kMostCardsAcross);
    m_iterations = GetIntParam("iterations");
    m_spreadingMin = static_cast<float>(GetIntParam("spreading_min"));
    m_spreadingMax = static_cast<float>(GetIntParam("spreading_max"));

    const PlaceChecks place = Checked();
    place.Require(m_columns * m_rows >= 2, "'num_x' and 'num_y' must make two cards at least");
    m_field = place.ObjectAt("field", 0).GetPixelRect();
    m_background = &place.Layer("bg");
    m_clip = place.ObjectAt("bg", 0).GetPixelRect();
    m_card = &place.ObjectAt("sprites", 0);
    m_shape = HitShape(*m_card);

    m_cards.resize(m_columns * m_rows);
    Deal();

    m_countPlate.Load(GetMenuDialog(), m_fontSmall.Get(), m_app.GetString("MINIGAME_PAIRS_COUNTER"), m_iterations);
    ShowFoundCount();
    m_app.RunLoadingJob(false);
}

void CMiniGamePairs::ShowFoundCount() const
{
    m_countPlate.Show(m_foundCount);
}

void CMiniGamePairs::Unload()
{
    MiniGameBase::Unload();
    m_cards.clear();
}

void CMiniGamePairs::Deal()
{
    CRandom& random = CRandom::Instance();
    const auto pickCard = [&] { return static_cast<int>(random.Next() % m_cards.size()); };
    m_pair[0] = pickCard();
    do
        m_pair[1] = pickCard();
    while (m_pair[1] == m_pair[0]);

    const auto centerOfCell = [](int start, int length, int index, int count) {
        const float size = float(length) / float(count);
        return std::trunc(float(start) + float(index) * size + 0.5f * size);
    };
    for (int column = 0; column < m_columns; ++column)
        for (int row = 0; row < m_rows; ++row)
        {
            const float x = centerOfCell(m_field.left, m_field.Width(), column, m_columns);
            const float y = centerOfCell(m_field.top, m_field.Height(), row, m_rows);
            const float angle = random.NextUnit() * kTwoPi;
            const float distance = random.NextRange(m_spreadingMin, m_spreadingMax);

            CPairsCard& card = m_cards[row * m_columns + column];
            card.position = {FloatToInt(x + distance * std::sin(angle)), FloatToInt(y - distance * std::cos(angle))};
            card.rotation = random.NextUnit() * kTwoPi;
            card.fadingIn = true;
            // A slip just before the pair was found is no slip of the new deal.
            card.Refuse(0);
        }
    if (m_foundCount == m_iterations - 1)
        DealPairClearOfTheWinCaption();
    ResetColours();
}

// The last pair is what the player sees at the win, and the caption of the win stands in the middle of the page for
// seconds: a pair of the last deal that lies under it is dealt again among the cards that it leaves in sight.
void CMiniGamePairs::DealPairClearOfTheWinCaption()
{
    const CRectF caption = GetWinCaptionPlate();
    const CRect& card = m_shape.GetRect();
    // A moth is round: it reaches no farther from its centre than half the side of its card, however it is turned.
    const float reach = static_cast<float>(std::max(card.Width(), card.Height())) / 2;
    std::vector<int> clear;
    for (int index = 0; index < std::ssize(m_cards); ++index)
        if (DistanceFrom(caption, m_cards[index].position.ToVector2()) >= reach)
            clear.push_back(index);

    const auto isClear = [&](int index) { return std::ranges::find(clear, index) != clear.end(); };
    if (clear.size() < 2 || (isClear(m_pair[0]) && isClear(m_pair[1])))
        return;
    CRandom& random = CRandom::Instance();
    const auto pickCard = [&] { return clear[random.Next() % clear.size()]; };
    m_pair[0] = pickCard();
    do
        m_pair[1] = pickCard();
    while (m_pair[1] == m_pair[0]);
}

void CMiniGamePairs::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    if (IsInputBlocked())
        return;
    ShowControlsCursor();
    if (!IsCompleted())
        PlayStep(dt);
    else
        for (CPairsCard& card : m_cards)
            card.Step(m_timeline, dt);
}

void CMiniGamePairs::PlayStep(double step)
{
    const bool clicked = m_app.IsLastStep() && WasClicked();
    bool animating = false;
    for (int index = static_cast<int>(m_cards.size()) - 1; index >= 0; --index)
    {
        CPairsCard& card = m_cards[index];
        if (clicked && !m_pairFound && HitTest(card, GetCursorPixel()))
            Select(index);
        if (m_pairFound && !std::exchange(card.fadeOutRequested, true))
            card.fadingOut = true;
        animating |= card.fadingIn || card.fadingOut;
        card.Step(m_timeline, step);
    }

    if (m_foundCount >= m_iterations)
    {
        // The last pair stays, green and blue, and the rest fade away from round it while the win is praised.
        for (int index = 0; CPairsCard & card : m_cards)
        {
            if (IsInPair(index++))
                card.Stay(m_timeline);
            else
                card.FadeAway(m_timeline);
        }
        Complete();
    }
    else if (m_pairFound && !animating && m_app.IsLastStep())
    {
        m_pairFound = false;
        Deal();
        // What was pressed while the last pair faded was not meant for the new deal.
        BeginNewBoard();
    }
}

bool CMiniGamePairs::HitTest(const CPairsCard& card, CPoint point) const
{
    // The card's outline is its only hit shape: a card without one cannot be picked.
    const CVector3& home = m_card->GetTransform().position;
    return m_shape.HasOutline() && m_shape.Contains(point, card.position - CPoint::FromVector2({home.x, home.y}));
}

void CMiniGamePairs::Select(int card)
{
    // A card that is not one of the pair would only be dropped with the next pick: it refuses the click at once, and
    // a pick held before it is dropped as ever. A second click on the held card lets go of it the same way, so that
    // the click is answered where it was made, and not by the green going out alone.
    if (!IsInPair(card) || card == m_firstPick)
    {
        // Letting go of the green moth is the player's choice; a white one is a slip, and the line says what was
        // wanted instead.
        const bool slip = !IsInPair(card);
        m_cards[card].Refuse(slip ? kRefusalTime : kShakeTime);
        ResetColours();
        if (slip)
            SayOnLine(m_app.GetString("MINIGAME_PAIRS_NOT_RED").AsView());
    }
    else if (!m_firstPick)
    {
        m_firstPick = card;
        m_cards[card].tint = kFirstPickTint;
    }
    else
    {
        m_cards[card].tint = kSecondPickTint;
        m_pairFound = true;
        // Whatever a slip said of this deal is over with it.
        HushLine();
        ++m_foundCount;
        ShowFoundCount();
    }
}

/// Also drops the pick.
void CMiniGamePairs::ResetColours()
{
    for (int index = 0; CPairsCard & card : m_cards)
    {
        card.tint = IsInPair(index++) ? kPairTint : kPackedWhite;
        card.fadeOutRequested = false;
    }
    m_firstPick.reset();
}

void CMiniGamePairs::Draw()
{
    m_placeFile->DrawLayer(*m_background);
    const CPlaceSpriteNode* sprite = AsDrawableSprite(*m_card);
    if (!sprite || m_shape.GetRect().IsEmpty())
        return;
    Graphics::CDrawList list = MakeClippedList(GetGraphics(), m_clip);
    for (const CPairsCard& card : m_cards)
        list.Draw(PieceAt(*sprite, card.position.ToVector2())
                      .Rotated(card.rotation + card.GetShake())
                      .Colored(WithAlpha(card.GetDrawnTint(), ChannelToByte(card.level.Get()))));
    list.Flush(false);
}
