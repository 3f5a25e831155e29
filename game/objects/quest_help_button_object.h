#pragma once

#include "game/objects/quest_button_object.h"

/// Explains a lock in a balloon.
class CQuestHelpButtonObject final : public CQuestButtonObject
{
public:
    using CQuestButtonObject::CQuestButtonObject;

    void ReadBlock() override;
    void OnClick(double time, double step) override;

private:
    Engine::CString m_helpText;
};
