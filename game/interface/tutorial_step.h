#pragma once

#include "engine/core/string.h"
#include "game/common/timeline.h"

#include <optional>

namespace Engine
{
class CArchive;
class CSettings;
class CXMLAttrList;
} // namespace Engine

class CPlaceObjectNode;
class PlaceResourceHolder;

/// One thing that the tutorial asks of the player: it waits, fades its hint in, waits for the deed, fades out.
class TutorialStep
{
public:
    static constexpr int32_t kNone = -1;

    /// What the document says of the step.
    struct Script
    {
        Engine::CString objectToClick;
        Engine::CString inventoryObject;
        Engine::CString textId;
        Engine::CString logicBlock;
        CPlaceObjectNode* showPlaceObject = nullptr;
        int32_t buttonToClick = kNone;
        int32_t mapLocationToClick = kNone;
        bool clickToContinue = false;
        bool dontBlockClicks = false;
        bool onlyInInventory = false;
        bool onlyInBackground = false;
    };

    TutorialStep(const Engine::CXMLAttrList& attributes, const PlaceResourceHolder& places);

    const Script& GetScript() const { return m_script; }

    /// True when the step has just come to its end.
    bool Update(const Engine::CSettings& tuning, double time, double step);

    void OnClick();
    void OnObjectClicked(std::string_view name);
    void OnButtonClicked(int32_t id);
    void OnMapLocationClicked(int32_t position);
    void Notify(std::string_view blockName);
    bool IsClickAllowed(std::string_view objectName, int32_t controlID, bool inInventory) const;
    /// Dips a hint that stands shown and fades it back in, while the hint shakes from side to side. Neither moves the
    /// step on: it fades, ends and saves as it would without them. A nudge that still runs lets further ones pass.
    void Nudge();

    bool IsWaitingForCoinsWindow() const { return m_waitsForCoinsWindow; }
    void ReleaseCoinsWindowWait() { m_waitsForCoinsWindow = false; }
    void SkipDelay() { m_delay = 0; }

    float GetHintAlpha() const;
    /// How far the hint stands off its place sideways, in pixels: 0 but while a nudge shakes it.
    float GetHintShake() const;
    bool IsHintFadingIn() const { return static_cast<bool>(m_show.tween); }
    bool IsHintFading() const { return m_show.tween || m_hide.tween; }
    /// Done, or fading its hint out.
    bool IsEnding() const { return m_done || m_hide.tween; }
    /// What it asks for has been done: it moves on once its hint has faded, as soon as it is updated. A step that asks
    /// for nothing is done with only once its hint has been shown whole.
    bool IsAnswered() const { return IsLive() && IsComplete() && (AsksForADeed() || m_show.over); }
    /// Also as soon as the player has done a deed that they could not repeat after a load: the clicked object has
    /// flown off, the logic block's event has passed.
    bool IsOverForSaving() const { return IsEnding() || (IsComplete() && (m_objectMatched || m_logicBlockMatched)); }

    void Serialize(Engine::CArchive& archive);

private:
    struct Fade
    {
        TweenRef tween;
        bool over = false;
    };

    bool IsLive() const { return m_delay <= 0 && !m_waitsForCoinsWindow; }
    bool IsComplete() const;
    /// An object, a button, a logic block, a map location or a click: a step without any of them is complete from its
    /// start, and is only there to be read.
    bool AsksForADeed() const;
    /// True once the fade is over.
    bool RunFade(Fade& fade, float from, float to, const Engine::CSettings& tuning) const;

    Script m_script;
    float m_delay = 0;
    bool m_waitsForCoinsWindow = false;
    bool m_done = false;
    bool m_continueClicked = false;
    bool m_objectMatched = false;
    bool m_buttonMatched = false;
    bool m_logicBlockMatched = false;
    bool m_mapLocationMatched = false;
    Fade m_show;
    Fade m_hide;
    /// Scales the hint's alpha while a nudge fades it back in.
    TweenRef m_dip;
    /// Seconds since the nudge began, while its shake lasts.
    std::optional<double> m_sinceNudge;
};
