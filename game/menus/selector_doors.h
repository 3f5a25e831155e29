#pragma once

#include "game/common/erasable_layer.h"
#include "game/common/timeline.h"

class CPartMainMenu;

/// The doors in the selector's picture: the current chapter's, which has to be painted clear, and in free play one for
/// every chapter. An opening door moves from its frame to the middle of the screen. Points are on the screen.
class SelectorDoors
{
public:
    explicit SelectorDoors(CPartMainMenu& menu) : m_menu(menu) {}

    /// One complete door for every chapter, for free play.
    void BuildFreePlayDoors();

    /// Already complete when the player has a save of the chapter.
    void BuildCurrentDoor(int32_t position);
    /// Null when the game is complete.
    CErasableLayer* GetCurrentDoor() const { return m_current.Get(); }

    /// The door picked in free play, or null. Its owner tag is its chapter position.
    CErasableLayer* GetChoice() const { return m_choice; }
    void SetChoice(CErasableLayer* door) { m_choice = door; }
    /// The last one there, or null.
    CErasableLayer* FindFreePlayDoorAt(Engine::CVector2 point) const;

    float GetProgress() const { return m_progress; }
    bool IsOpen() const { return m_progress >= 1.0f; }
    bool IsClosed() const { return m_progress <= 0.0f; }
    bool IsMoving() const { return static_cast<bool>(m_tween); }
    void Open();
    void Close();

    /// Moves the brush over the current door while it is open and dusty.
    void Paint(Engine::CVector2 point, bool buttonDown);
    /// Spares the player the painting, once the door is open.
    void CompleteOpenDoor();

    /// The outline of the current chapter's picture, which glows under the pointer.
    void FadeStroke(bool glowing, double dt);
    void ResetStroke();
    bool HasStroke() const { return m_stroke != nullptr; }

    void Update(bool freePlay, const CErasableLayer* hovered, double dt);
    void UpdateTransforms();
    void Draw() const;

private:
    Engine::CRefPointer<CErasableLayer> CreateDoor(int32_t position, bool complete) const;
    void MoveTo(float progress);
    void UpdateMotion(bool freePlay);
    void FadeChapterPicture(const CPlaceObjectNode& group) const;
    void UpdateDoorTransform(CErasableLayer& door) const;
    /// The size of the enlarged painting, in the scene's units.
    Engine::CVector2 GetOpenSize(const CErasableLayer& door) const;

    CPartMainMenu& m_menu;
    Engine::CRefPointer<CErasableLayer> m_current;
    std::vector<Engine::CRefPointer<CErasableLayer>> m_freePlayDoors;
    CErasableLayer* m_choice = nullptr;
    TweenRef m_tween;
    float m_progress = 0.0f;
    bool m_painting = false;
    CPlaceObjectNode* m_stroke = nullptr;
    float m_strokeAlpha = 0.0f;
};
