#pragma once

#include "engine/controls/list.h"
#include "game/common/menu/menu_control.h"

class CMenuList : public Engine::Controls::CList, public CMenuControl
{
};

/// The list of the players' names, without a background. The selected row has a font of its own, and behind it the
/// sprite of the list's place object, if that has one.
class CPlayersList : public Engine::Controls::CList, public CMenuControl
{
public:
    /// Without one the selected row has the list's font.
    void SetSelectedFont(Engine::Graphics::CFont* font) { m_selectedFont = font; }
    Engine::Graphics::CFont* GetSelectedFont() const { return m_selectedFont ? m_selectedFont.Get() : GetFont(); }

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    std::unique_ptr<Engine::Controls::CListRowItem> CreateItem() override;

private:
    Engine::CRefPointer<Engine::Graphics::CFont> m_selectedFont;
};

/// A row of a CPlayersList. Its data is the index of its profile.
class CPlayersListItem : public Engine::Controls::CListRowItem
{
public:
    explicit CPlayersListItem(CPlayersList& list) : CListRowItem(list), m_list(list) {}

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

private:
    CPlayersList& m_list;
};
