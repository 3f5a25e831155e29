#pragma once

#include "game/chapter/fwd.h"
#include "game/chapter/hint_target.h"

#include <vector>

/// Searches the chapter's logic for the things that the player can do next. It changes nothing.
/// Each collector gives its targets in the order of finding them.
class CHintSearch
{
public:
    explicit CHintSearch(const CPartGame& game);

    /// What the location's open lock suggests. A lock may answer without a target.
    bool CollectControllerHints(HintTargets& targets, const CLocation& location, bool automatic) const;
    /// Things to find or to pick up, and things that write into the notebook.
    HintTargets CollectObjectHints(const CLocation& location) const;
    /// Things that the logic flags, and those that start a mini-game or a search.
    HintTargets CollectForcedHints(const CLocation& location) const;
    /// Things that a carried object can be used on.
    HintTargets CollectInventoryUseHints(const CLocation& location) const;
    /// Things that lead to a location with something left to do.
    HintTargets CollectOtherLocationHints(const CLocation& location) const;

    /// The lock's targets if it has any, else all the others; the location's own only on request.
    HintTargets CollectUsefulHints(const CLocation& location, bool automatic, bool withOwnObjects = true) const;

private:
    using Visited = std::vector<const CLocation*>;

    bool IsListedAndVisible(const CQuestObject& object, const CLocation& location) const;
    int CountForcedHints(const LogicSDK::CLogicBlock& action) const;
    CQuestObject* FindUseTarget(const LogicSDK::CLogicBlock& action, const CQuestObject& item) const;
    bool PassesConditions(const LogicSDK::CLogicBlock& action, const CQuestObject& item) const;
    HintTargets CollectWays(const CLocation& location, Visited& visited) const;
    bool HasSomethingToDo(const CLocation& location, Visited& visited) const;

    const CPartGame& m_game;
    /// The player is in the middle of a hidden-object scene.
    bool m_searching;
};

/// One of those with the highest priority, at random. There must be a target.
const CHintTarget& PickHintTarget(const HintTargets& targets);
