#pragma once

#include "engine/controls/base_control.h"
#include "engine/controls/draw_context.h"

/// The context's text object, given the control's font and colour.
inline Engine::Graphics::CTextObject& PrepareCaption(Engine::Controls::CControlsDrawContext& context,
                                                     const Engine::Controls::CBaseControl& control)
{
    Engine::Graphics::CTextObject& text = context.GetTextObject();
    text.SetFont(control.GetFont());
    text.color = control.GetColor().ToRGBA();
    return text;
}
