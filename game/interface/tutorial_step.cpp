#include "game/interface/tutorial_step.h"

#include "engine/core/archive.h"
#include "engine/core/xml_attribute.h"
#include "engine/reflection/settings.h"
#include "game/common/place_object_name.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_resource_holder.h"

#include <cmath>
#include <numbers>

namespace
{
/// Where a nudged hint dips to before it fades back in.
constexpr float kNudgedAlpha = 0.5f;
/// A nudged hint swings from side to side this often, ever less far, and is back in its place when the shake ends. It
/// starts out at its farthest, so that the frame drawn with the press shows it off its place at any frame rate. It
/// lasts, and the dip with it, so that a player who looks up from the refused thing a second later still sees it.
constexpr double kShakeSeconds = 2;
constexpr double kShakeSwings = 12;
constexpr float kShakePixels = 8;

CPlaceObjectNode* ResolvePlaceObject(std::string_view path, const PlaceResourceHolder& places)
{
    if (path.empty())
        return nullptr;
    const PlaceObjectName name = ParsePlaceObjectName(path);
    return &places.GetFile(name.file)->GetLayer(name.layer).GetObject(name.object);
}

TweenRef MakeFade(float from, float to, double seconds)
{
    TweenRef tween = MakeTween({}, from, to, 0, seconds, 1, 1);
    tween->SetRelativeClock(true);
    return tween;
}

TweenRef MakeFade(float from, float to, const Engine::CSettings& tuning)
{
    return MakeFade(from, to, tuning.GetFloat("hint_window_fade_duration"));
}
} // namespace

TutorialStep::TutorialStep(const Engine::CXMLAttrList& attributes, const PlaceResourceHolder& places)
    : m_script{.objectToClick = attributes.GetValueOrEmpty("object_to_click"),
               .inventoryObject = attributes.GetValueOrEmpty("inventory_object"),
               .textId = attributes.GetValueOrEmpty("text_id"),
               .logicBlock = attributes.GetValueOrEmpty("wait_for_logic_block"),
               .showPlaceObject = ResolvePlaceObject(attributes.GetValueOrEmpty("show_place_object"), places),
               .buttonToClick = attributes.GetIntOr("button_to_click", kNone),
               .mapLocationToClick = attributes.GetIntOr("map_location_to_click", kNone),
               .clickToContinue = attributes.GetIntOr("click_to_continue", 0) != 0,
               .dontBlockClicks = attributes.GetBoolOr("dont_block_clicks", false),
               .onlyInInventory = attributes.GetBoolOr("search_only_in_inventory", false),
               .onlyInBackground = attributes.GetBoolOr("search_only_in_background", false)},
      m_delay(attributes.GetFloatOr("delay_before_show", 0)),
      m_waitsForCoinsWindow(attributes.GetBoolOr("wait_for_coins_window", false))
{
}

bool TutorialStep::Update(const Engine::CSettings& tuning, double time, double step)
{
    m_delay = static_cast<float>(m_delay - step);
    if (!IsLive())
        return false;

    for (const Fade* fade : {&m_show, &m_hide})
    {
        if (fade->tween)
            fade->tween->Update(time, step);
    }
    const bool ended = RunFade(m_show, 0, 1, tuning) && !m_done && IsComplete() && RunFade(m_hide, 1, 0, tuning);
    // A hint that fades out goes down from where the dip has brought it.
    if (m_dip && !m_hide.tween)
    {
        m_dip->Update(time, step);
        if (m_dip->IsFinished())
            m_dip = {};
    }
    if (m_sinceNudge && (*m_sinceNudge += step) >= kShakeSeconds)
        m_sinceNudge.reset();
    if (!ended)
        return false;
    m_done = true;
    return true;
}

bool TutorialStep::RunFade(Fade& fade, float from, float to, const Engine::CSettings& tuning) const
{
    if (fade.over)
        return true;
    if (fade.tween ? fade.tween->IsFinished() : m_script.textId.IsEmpty())
    {
        fade = {.tween = {}, .over = true};
    }
    else if (!fade.tween)
    {
        fade.tween = MakeFade(from, to, tuning);
    }
    return fade.over;
}

// A hint that still fades in or is nudged moves already, and one that fades out has been answered. Clicks that come
// faster than a nudge lasts leave it to run its course, so that the hint neither jumps nor shakes on and on. A
// click-to-continue step takes the click for its deed and leaves the hint as it stands.
void TutorialStep::Nudge()
{
    if (m_script.clickToContinue || m_script.textId.IsEmpty() || !m_show.over || m_dip || m_sinceNudge ||
        m_hide.tween || m_hide.over)
        return;
    m_dip = MakeFade(kNudgedAlpha, 1, kShakeSeconds);
    m_sinceNudge = 0;
}

bool TutorialStep::IsComplete() const
{
    return (m_script.objectToClick.IsEmpty() || m_objectMatched) &&
           (m_script.buttonToClick == kNone || m_buttonMatched) &&
           (m_script.logicBlock.IsEmpty() || m_logicBlockMatched) &&
           (m_script.mapLocationToClick == kNone || m_mapLocationMatched) &&
           (!m_script.clickToContinue || m_continueClicked);
}

bool TutorialStep::AsksForADeed() const
{
    return !m_script.objectToClick.IsEmpty() || m_script.buttonToClick != kNone || !m_script.logicBlock.IsEmpty() ||
           m_script.mapLocationToClick != kNone || m_script.clickToContinue;
}

void TutorialStep::OnClick()
{
    if (IsLive() && !m_show.tween && (m_show.over || m_script.textId.IsEmpty()))
        m_continueClicked = true;
}

void TutorialStep::OnObjectClicked(std::string_view name)
{
    if (IsLive())
        m_objectMatched = !m_script.objectToClick.IsEmpty() && m_script.objectToClick == name;
}

void TutorialStep::OnButtonClicked(int32_t id)
{
    if (IsLive() && id != kNone && id == m_script.buttonToClick)
        m_buttonMatched = true;
}

void TutorialStep::OnMapLocationClicked(int32_t position)
{
    if (IsLive() && position != kNone && position == m_script.mapLocationToClick)
        m_mapLocationMatched = true;
}

void TutorialStep::Notify(std::string_view blockName)
{
    if (!m_script.logicBlock.IsEmpty() && m_script.logicBlock == blockName)
        m_logicBlockMatched = true;
}

bool TutorialStep::IsClickAllowed(std::string_view objectName, int32_t controlID, bool inInventory) const
{
    if (!IsLive())
        return false;
    if (m_script.dontBlockClicks || (inInventory && !m_script.onlyInInventory))
        return true;
    if (!m_script.objectToClick.IsEmpty())
        return m_script.objectToClick == objectName;
    return m_script.buttonToClick != kNone && m_script.buttonToClick == controlID;
}

float TutorialStep::GetHintAlpha() const
{
    const float dip = m_dip ? m_dip->GetValue() : 1.0f;
    if (m_show.tween)
        return m_show.tween->GetValue();
    if (m_hide.tween)
        return dip * m_hide.tween->GetValue();
    return m_show.over && !m_hide.over ? dip : 0.0f;
}

float TutorialStep::GetHintShake() const
{
    if (!m_sinceNudge || IsEnding())
        return 0;
    const double progress = *m_sinceNudge / kShakeSeconds;
    return kShakePixels * static_cast<float>((1 - progress) * std::cos(2 * std::numbers::pi * kShakeSwings * progress));
}

void TutorialStep::Serialize(Engine::CArchive& archive)
{
    archive.Serialize(m_done, m_delay, m_waitsForCoinsWindow);
    if (!archive.IsReading())
        return;
    // A step that never becomes live would refuse every click for good.
    if (!std::isfinite(m_delay))
        m_delay = 0;
    m_continueClicked = m_objectMatched = m_buttonMatched = m_logicBlockMatched = m_mapLocationMatched = false;
    m_show = {};
    m_hide = {};
    m_dip = {};
    m_sinceNudge.reset();
}
