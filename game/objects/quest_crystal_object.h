#pragma once

#include "game/objects/quest_object.h"

/// A coin.
class CQuestCrystalObject final : public CQuestObject
{
public:
    /// Throws when the content lacks the text or the spline of coins.
    explicit CQuestCrystalObject(CPartGame& game);

    void OnObjectBlockAction(const LogicEvent& action) override;
};
