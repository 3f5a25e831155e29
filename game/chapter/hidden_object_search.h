#pragma once

#include "game/chapter/fwd.h"

#include <optional>
#include <string_view>

// A block of the chapter's document begins a search; a summator of the scene's own document ends it.

/// Resets the scene that the action-object block names and fills its list. The player stays where they are.
/// Throws when the block and the scene's document do not fit each other.
CLocation& StartHiddenObjectScene(CPartGame& game, LogicSDK::CLogicBlock& block, double time, double step);
void OnHiddenObjectSceneComplete(CPartGame& game, LogicSDK::CLogicBlock& block, double time, double step);

/// Throws when no block of the chapter's document begins that search.
LogicSDK::CLogicBlock& FindHiddenObjectSceneBlock(const CPartGame& game, std::string_view fileName, int index);
/// The search that a summator ends, if any.
std::optional<int> GetSummatorHiddenObjectIndex(const LogicSDK::CLogicBlock& summator);

/// Takes what is on its way to the current picture list, or cannot be seen, out of that list.
void UpdatePictureListFlags(const CPartGame& game);
