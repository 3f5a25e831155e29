#include "game/interface/item_picture.h"

#include "engine/core/exception.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/draw_params.h"
#include "engine/graphics/graphics.h"
#include "game/chapter/part_game.h"
#include "game/chapter/scoped_view.h"
#include "game/objects/quest_object.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/place/place_sprite_node.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
bool HasSceneFrame(const CDrawParams& sprite)
{
    return sprite.GetFrameCount() == 3 || sprite.GetFrameCount() == 4;
}

const CDrawParams* GetSpriteOf(CPlaceObjectNode* node)
{
    return node && node->IsSprite() ? node->AsSpriteObject().GetDrawParams() : nullptr;
}

/// The pivot of the object's sprite, from the centre of its frame.
CVector2 GetEmitterAnchor(const CQuestObject& object)
{
    for (CPlaceObjectNode* node : {&object.GetPlaceObject(), object.settings.pickupTwin})
        if (const CDrawParams* sprite = GetSpriteOf(node))
        {
            const CVector2 size = sprite->GetFrameSize().ToVector2();
            const CVector3& pivot = node->GetTransform().anchor;
            return {pivot.x * size.x - 0.5f * size.x, pivot.y * size.y - 0.5f * size.y};
        }
    return {};
}

void DrawInventoryEmitter(const CQuestObject& object, const CMatrix23& matrix)
{
    Particles::CGlimEmitterInstance* effect = object.GetInventoryEmitter();
    if (!effect)
        return;
    // Particles reach the screen through their own transform alone, so the view that the picture is drawn in goes
    // into it too: in a cell that is the panel's.
    const CMatrix23 placed = object.GetGame().GetGraphics().GetTransform2D().matrix * matrix;
    effect->GetEmitter().SetTransform(
        CMatrix34::FromMatrix23(placed * CMatrix23::Translation(GetEmitterAnchor(object))));
    effect->position = {};
    effect->Draw();
    effect->GetEmitter().SetTransform(CMatrix34::FromMatrix23(placed));
}

bool KeepsUpright(const CMatrix23& matrix)
{
    return matrix.m[1] == 0 && matrix.m[3] == 0;
}

void DrawPicture(const CDrawParams& sprite, const ItemPose& pose)
{
    const int frame = std::max(std::min(pose.frame, sprite.GetFrameCount() - 1), 0);
    const PackedColor color = PackedWhiteWithAlpha(pose.alpha);
    if (!pose.clip)
    {
        sprite.DrawNow(sprite.At(0, 0).WithFrame(frame).Transformed(pose.matrix, DrawFlag::SmoothBlend).Colored(color));
        return;
    }

    // A list cuts only upright pictures to its clip. Placed by its centre and scaled along the axes, the picture lies
    // where the matrix would have put it; a turn would be lost, so it is refused.
    if (!KeepsUpright(pose.matrix))
        throw CException("A picture that is cut to a rectangle cannot be turned");
    CDrawList list(sprite.GetGraphics());
    list.ClipTo(*pose.clip);
    list.Draw(sprite.At(pose.matrix.GetTranslation())
                  .WithFrame(frame)
                  .Centered()
                  .Scaled(pose.matrix.m[0], pose.matrix.m[4])
                  .Colored(color)
                  .WithFlags(DrawFlag::SmoothBlend));
    list.Flush();
}

int GetFlightFrame(const CQuestObject& object, const CDrawParams& sprite)
{
    if (const int coinFrame = object.GetFlight().GetCoinFrame(); coinFrame >= 0)
        return coinFrame % std::max(sprite.GetFrameCount(), 1);
    return object.settings.classicHiddenObject ? 1 : GetPictureFrame(object, sprite);
}
} // namespace

int GetPictureFrame(const CQuestObject& object, const CDrawParams& sprite)
{
    return object.holder || HasSceneFrame(sprite) ? 1 : 0;
}

int GetShadowFrame(const CDrawParams& sprite)
{
    return HasSceneFrame(sprite) ? 2 : std::max(sprite.GetFrameCount() - 1, 0);
}

void DrawSpriteTransformed(const CQuestObject& object, const CDrawParams& sprite, const ItemPose& pose)
{
    const bool withEmitter = !pose.clip || pose.clip->Contains(pose.matrix.GetTranslation());
    if (withEmitter && !object.IsInventoryEmitterAbove())
        DrawInventoryEmitter(object, pose.matrix);
    DrawPicture(sprite, pose);
    if (withEmitter && object.IsInventoryEmitterAbove())
        DrawInventoryEmitter(object, pose.matrix);
}

void DrawObjectInFlight(const CQuestObject& object)
{
    const CDrawParams* twin = object.IsCoin() ? GetSpriteOf(object.settings.pickupTwin) : nullptr;
    const CDrawParams* sprite = twin ? twin : object.GetSprite();
    if (!sprite)
        return;

    const ScopedView screen(object.GetGame(), {});
    const CObjectFlight& flight = object.GetFlight();
    if (flight.GetTrail())
        flight.GetTrail()->Draw();
    DrawSpriteTransformed(object, *sprite, {GetFlightFrame(object, *sprite), flight.GetMatrix(), flight.GetAlpha()});
}
