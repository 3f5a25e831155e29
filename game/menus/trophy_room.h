#pragma once

#include "game/menus/trophy_list.h"

namespace Engine::Graphics
{
class CDrawList;
}

class CPartMainMenu;

/// The room in which the current player spends coins on the trophies of "xml/trophy.xml".
class TrophyRoom
{
public:
    explicit TrophyRoom(CPartMainMenu& menu);

    const CTrophyList& GetTrophies() const { return m_trophies; }
    /// Takes over from the profile which trophies are owned.
    void SyncOwnership();
    /// The words under the pointer: the trophy's name, and its price while it is not owned.
    Engine::CString GetTip(const Trophy& trophy) const;
    /// The offer of the trophy that was clicked last, and its acceptance.
    Engine::CString GetQuestion() const;
    void BuySelected();

    /// Whether the room hides the selector scene.
    bool IsShown() const;
    /// Both do nothing while the room's dialog is hidden.
    void UpdateInput(double dt);
    void Draw() const;

private:
    bool IsBlocked() const;
    void Pick(size_t index);
    int32_t GetCoins() const;
    Engine::CString GetHint(const Trophy& trophy) const;

    void DrawRoom(float alpha) const;
    static void DrawTrophy(const Trophy& trophy, Engine::Graphics::CDrawList& list);
    void DrawCoins() const;
    void DrawTrophyTip(const Trophy& trophy) const;

    CPartMainMenu& m_menu;
    CTrophyList m_trophies;
    size_t m_selected = 0;
};
