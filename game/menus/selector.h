#pragma once

#include "engine/graphics/graphics_types.h"
#include "game/menus/selector_doors.h"

#include <vector>

class CGamePlayerProfile;
class IGameServices;

/// The scene behind the main menu. It zooms from the menu into the picture, where the player first breaks the picture
/// and then opens a chapter's door; the back button retraces those steps.
class Selector
{
public:
    /// The boy first plays after `firstBoyDelay` seconds.
    Selector(CPartMainMenu& menu, double firstBoyDelay);
    /// Seconds to the next play of the boy, drawn from the tuning's range.
    static double DrawBoyDelay(const IGameServices& app);

    SelectorDoors& GetDoors() { return m_doors; }
    bool IsZoomedIn() const { return m_zoomedIn; }
    bool IsFreePlay() const { return m_freePlay; }
    /// How far the view has come from the menu into the picture: 0 beside the menu, 1 in the picture.
    float GetCloseness() const;
    float GetSecretWorldTipAlpha() const { return m_secretWorldTipAlpha; }
    /// On the screen.
    Engine::CRectF GetSecretWorldRect() const { return GetArea("secret_world_rect"); }
    /// The painting not yet open that was clicked, whose balloon says when it opens; -1 for none.
    int32_t GetLockedTipPosition() const { return m_lockedTip.position; }
    float GetLockedTipAlpha() const { return m_lockedTip.alpha; }
    /// On the screen.
    Engine::CRectF GetPaintingRect(int32_t position) const;
    /// The lines under the tapestry that show, on the screen.
    std::vector<Engine::CRectF> GetStoryLineRects() const;

    /// Both have the dialogs fade and the view zoom in.
    void Enter() { m_leaveMenu = true; }
    void EnterFreePlay();
    /// For a menu that opens on the picture.
    void StartZoomedIn(bool freePlay);

    void Update(double dt);

private:
    /// What the player does in one frame.
    struct Input
    {
        Engine::CVector2 pointer;
        bool click = false;
        bool back = false;
    };

    Engine::CRectF GetArea(std::string_view object) const;
    bool IsBreaking() const;
    bool IsOverCurrentDoor(Engine::CVector2 pointer) const;
    void SetCursor(Engine::Graphics::CursorId cursor) const;

    void UpdateBoy(double dt);
    void PlayBoy() const;

    /// True while the pointer asks about the secret world.
    bool HoverStory(Engine::CVector2 pointer, const CGamePlayerProfile* profile) const;
    CErasableLayer* HoverFreePlay(Engine::CVector2 pointer) const;
    /// True while the pointer lights the closed door's outline.
    bool ServeStory(const Input& input, CGamePlayerProfile& profile);
    /// A painting that the story has not reached yet, under the pointer, or -1. The secret world is left to its own
    /// balloon.
    int32_t FindLockedPaintingAt(Engine::CVector2 pointer, const CGamePlayerProfile& profile) const;
    void UpdateLockedTip(Engine::CVector2 pointer, double dt);
    void ServeFreePlay(const Input& input, CErasableLayer* hovered, CGamePlayerProfile& profile);
    void BreakPicture(CGamePlayerProfile& profile) const;
    void OfferBackButton() const;
    void GoBack();
    void StartChapter();

    void LeaveMenu();
    void StartZoom(bool zoomingIn);
    void UpdateZoom();
    void FinishZoom();

    CPartMainMenu& m_menu;
    SelectorDoors m_doors;
    bool m_leaveMenu = false;
    bool m_freePlay = false;
    TweenRef m_zoom;
    bool m_zoomingIn = false;
    bool m_zoomedIn = false;
    /// The wall was clicked as it came in: the click is its own once it has arrived.
    bool m_clickWhileArriving = false;
    /// The door was clicked once it was clean, while its last dust still faded: the chapter starts when it has.
    bool m_entryAsked = false;
    double m_boyTimer;
    float m_secretWorldTipAlpha = 0.0f;
    struct LockedTip
    {
        int32_t position = -1;
        float alpha = 0.0f;
    };
    LockedTip m_lockedTip;
};
