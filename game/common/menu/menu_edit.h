#pragma once

#include "engine/controls/edit.h"
#include "game/common/menu/menu_control.h"

/// A text field for dark panels.
class CMenuEdit : public Engine::Controls::CEdit, public CMenuControl
{
protected:
    uint32_t GetTextColor() const override { return Engine::kPackedWhite; }
};
