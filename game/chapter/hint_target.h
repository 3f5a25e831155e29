#pragma once

#include "engine/core/string.h"
#include "engine/geometry/vector.h"
#include "game/chapter/fwd.h"

#include <vector>

enum class HintKind
{
    Object = 1,
    WholeLock = 2,
    LockStep = 3,
    Point = 4,
    NotebookSheet = 5,
};

/// Something that a hint can point at.
struct CHintTarget
{
    HintKind kind = HintKind::Object;
    /// Larger is preferred.
    int priority = 0;
    CQuestObject* object = nullptr;
    /// Where there is something to do, for an object that leads there.
    CLocation* location = nullptr;
    /// In location coordinates.
    Engine::CVector2 point{};
    /// The inventory object to use on the object or at the point.
    CQuestObject* dataObject = nullptr;
    int pageIndex = 0;
    Engine::CString sheetName{};
};

using HintTargets = std::vector<CHintTarget>;
