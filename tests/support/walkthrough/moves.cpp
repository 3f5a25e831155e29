#include "tests/support/walkthrough/moves.h"

#include "engine/core/exception.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_object_node.h"
#include "tests/support/game/game_runner.h"

using Engine::CException;

namespace Testing
{
namespace
{

/// The first thing that the current list still asks for, or null.
const CQuestObject* NextToFind(const Player& player)
{
    for (const CQuestObject* object : player.Chapter().GetCurrentLocation()->GetHiddenObjectList().GetObjects())
    {
        if (object->enabled && !object->found)
            return object;
    }
    return nullptr;
}

bool IsListed(const CQuestObject& object)
{
    return !object.location->GetHiddenObjectList().IsPictureList() || object.listEntry.highlight > 0.5f;
}

} // namespace

void Moves::PauseAt(std::string_view moment) const
{
    if (m_pause)
        m_pause(moment);
}

void Moves::Await(std::string_view what, const std::function<bool()>& condition) const
{
    if (!m_player.WaitUntil(condition))
        throw CException("Waited in vain for %s in '%s'", what, m_player.Location());
}

void Moves::Listen(std::string_view moment) const
{
    Await("a dialog", [&] { return m_player.Chapter().IsDialogOpen(); });
    m_player.Settle();
    if (!moment.empty())
        PauseAt(moment);
    m_player.ReadOn();
}

void Moves::AwaitObject(std::string_view name) const
{
    Await(name, [&] { return m_player.Sees(name) && m_player.Object(name).IsActive(); });
    m_player.Settle();
}

void Moves::Click(std::string_view name) const
{
    AwaitObject(name);
    m_player.Click(name);
}

void Moves::Take(std::string_view name) const
{
    const CQuestObject& object = m_player.Object(name);
    Click(name);
    if (!object.found)
        throw CException("A click did not take '%s'", name);
    m_player.ReadOn();
}

void Moves::Use(std::string_view item, std::string_view target) const
{
    AwaitObject(target);
    m_player.Use(item, target);
    if (m_player.Carries(item))
        throw CException("'%s' did not take '%s'", target, item);
}

void Moves::Back() const
{
    m_player.Press(HudControl::Back);
}

void Moves::Search(std::string_view entrance, std::string_view prize) const
{
    const std::string room = m_player.Location();
    Click(entrance);
    m_player.ReadOn();
    for (int found = 1; const CQuestObject* next = NextToFind(m_player); ++found)
    {
        const Engine::CString name = next->GetPlaceObject().GetName();
        Await(name, [&] { return IsListed(*next); });
        m_player.Click(name);
        if (!next->found)
            throw CException("A click did not find '%s'", name);
        if (found == 2)
            PauseAt(entrance);
    }

    Listen(prize);
    if (!m_player.Carries(prize) || m_player.Location() != room)
        throw CException("The search did not lead back to '%s' with '%s'", room, prize);
}

void Moves::AwaitEnd() const
{
    m_player.ReadOn();
    Await("the end", [&] { return !m_player.Runner().Shows<CPartGame>(); });
}

} // namespace Testing
