#include "sdk/place/place_glim_node.h"

#include "sdk/place/drawing_rules.h"
#include "sdk/place/glim_emissions.h"
#include "sdk/place/place_file.h"

using namespace Engine;

CPlaceGlimEmitter* CPlaceGlimNode::GetEmitter() const
{
    return static_cast<CPlaceGlimEmitter*>(GetGlimObject().GetEmitter());
}

void CPlaceGlimNode::SetEmitting(bool emit)
{
    if (CPlaceGlimEmitter* emitter = GetEmitter())
        emitter->GetValues().emit = emit;
}

bool CPlaceGlimNode::IsAnyActive() const
{
    return GetEmitter() && GetEmitter()->IsAnyActive();
}

int CPlaceGlimNode::GetParticleCount() const
{
    return GetEmitter() ? GetEmitter()->GetParticleCount() : 0;
}

void CPlaceGlimNode::ResetEmissions()
{
    if (CPlaceGlimEmitter* emitter = GetEmitter())
        emitter->ResetEmissions();
}

CVector2 CPlaceGlimNode::GetEmitterPosition() const
{
    return GetObject().GetTransformParent() ? GetObject().GetWorldTransform().GetTranslation().XY() : GetCenter();
}

bool CPlaceGlimNode::IsOnScreen(float x, float y) const
{
    const Graphics::CGraphics& graphics = GetPlaceFile().GetGraphics();
    if (!GetGlimObject().GetSettings().testOnScreen || !CanCull(graphics))
        return true;

    const CVector2 center = GetEmitterPosition() + CVector2(x, y);
    const float radius = GetEmitter() ? GetEmitter()->GetRadius() : 0;
    const CRectF view = graphics.GetVisibleRect();
    return view.left <= center.x + radius && view.top <= center.y + radius && view.right >= center.x - radius &&
           view.bottom >= center.y - radius;
}

void CPlaceGlimNode::Update(bool ignoreHidden, float x, float y, bool skipInvisible, double step)
{
    PlaceSDK::CPlaceGlimObject& object = GetGlimObject();
    CPlaceGlimEmitter* emitter = GetEmitter();
    if (!emitter || (!ignoreHidden && skipInvisible && IsInvisible(object)))
        return;
    if (!ignoreHidden && object.GetSettings().updateOnlyOnScreen && !IsOnScreen(x, y))
        return;

    // The scene sets the time of an animated emitter.
    const bool keepsOwnTime = !object.GetAnimObject();
    float& time = emitter->GetValues().time;
    if (keepsOwnTime)
        time += static_cast<float>(step);
    emitter->UpdateEmissions(CVector3(GetEmitterPosition()));
    if (keepsOwnTime)
        object.WrapTime(time, emitter->IsAnyActive());
}

void CPlaceGlimNode::DrawDirect(float x, float y, bool ignoreHidden, float alpha)
{
    const PlaceSDK::CPlaceGlimObject& object = GetGlimObject();
    if (!GetEmitter() || (!ignoreHidden && object.GetInheritedFlag()) || !IsOnScreen(x, y))
        return;

    CColor tint = CColor::FromRGBA(object.GetColor().ToRGBA());
    tint.a *= alpha;
    if (tint.a == 0)
        return;
    const CVector2 origin = object.GetSettings().relative ? GetEmitterPosition() : CVector2();
    GetEmitter()->DrawEmissions(tint, CVector3(origin + CVector2(x, y)));
}
