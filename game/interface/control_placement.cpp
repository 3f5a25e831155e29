#include "game/interface/control_placement.h"

#include "engine/controls/base_control.h"
#include "engine/controls/controls_manager.h"
#include "engine/graphics/graphics.h"
#include "sdk/place/place_object_node.h"

using Engine::CPoint;
using Engine::Controls::CBaseControl;

CPoint GetSourceSize(const CBaseControl& control)
{
    const CPlaceObjectNode* object = control.GetPlaceObject();
    return object ? object->GetPixelRect().Size() : control.GetRect().Size();
}

CPoint GetScreenSize(const CBaseControl& control)
{
    const Engine::Graphics::CGraphics& graphics = control.GetManager().GetGraphics();
    return {graphics.GetWidth(), graphics.GetHeight()};
}

void PlaceControl(CBaseControl& control, CPoint topLeft, CPoint size)
{
    control.SetRect(topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y);
}

void MoveControl(CBaseControl& control, CPoint topLeft)
{
    PlaceControl(control, topLeft, control.GetRect().Size());
}
