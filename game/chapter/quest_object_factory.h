#pragma once

#include "game/chapter/fwd.h"

#include <memory>

/// Makes the quest object that an object block describes, bound to its place object and in its initial state.
/// A portal block gives null. Faulty content throws Engine::CException.
std::unique_ptr<CQuestObject> MakeQuestObject(CPartGame& game, LogicSDK::CLogicBlock& block, bool inChapterDocument);
