#pragma once

#include "engine/core/string.h"
#include "engine/geometry/rect.h"
#include "game/chapter/chapter_component.h"

#include <optional>
#include <string_view>

/// Says that a lock is solved in the look in which a mini-game's frame says it: a plate that fades in from the win and
/// stands for as long as the story waits after the lock is solved, from the win or from the release of the button that
/// was held through it, in the middle of the close-up or of the room, or on the place's point "caption", and within
/// what shows of either. A close-up that is left sooner takes it with it. A skipped lock says so instead of praising.
/// A won hidden-object search is praised the same way, over its scene, before its result is shown.
class CLockPraise : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// The won lock of that location, once: later calls for the same lock only hold the plate up while it is unsolved.
    void Praise(const CLocation& location, const CQuestLogicObject& lock);
    /// The won search of that scene, whose block is the search's.
    void PraiseSearch(const CLocation& scene, const LogicSDK::CLogicBlock& search);
    /// Drops it at once, as when the chapter is left for a mini-game.
    void Clear();
    /// Lets it fade away now, from where its fade stands, as when the player clicks on.
    void Hurry();

    /// Once a step, on the chapter's clock.
    void Update(double step);
    /// In screen coordinates; the transform is its own.
    void Draw() const;

    /// Said and not yet fading away.
    bool IsStanding() const;
    /// It has faded in and stands whole.
    bool IsWhole() const;
    /// Empty when nothing is said.
    const Engine::CString& GetText() const { return m_text; }
    /// From 0 to 1, with the location that it stands on.
    float GetAlpha() const;
    /// On the screen; empty when nothing is said.
    Engine::CRectF GetPlateRect() const;

private:
    /// How the praised location is drawn.
    struct Placement
    {
        /// What shows of the close-up's frame, or of the room, on the screen.
        Engine::CRectF area;
        /// Screen pixels to a pixel of the place.
        float zoom = 1;
        float alpha = 1;
        /// The place's point "caption" on the screen, or the middle of the area.
        Engine::CVector2 point;
    };
    /// Where the plate is drawn, in screen pixels over the zoom.
    struct Plate
    {
        Engine::CVector2 center;
        /// Of its lines.
        float width = 0;
        float zoom = 1;
        float alpha = 1;
    };

    /// None while the location is not drawn.
    std::optional<Placement> GetPlacement() const;
    /// None while nothing is said, or the location is not drawn.
    std::optional<Plate> GetPlate() const;
    float GetOwnAlpha() const;
    void Say(const CLocation& location, const LogicSDK::CLogicBlock& block, std::string_view textName);

    Engine::CString m_text;
    const CLocation* m_location = nullptr;
    const LogicSDK::CLogicBlock* m_block = nullptr;
    double m_seconds = 0;
    /// The button that was down at the win has not come up since.
    bool m_heldFromWin = false;
};
