#include "game/puzzles/object_image.h"

#include "engine/core/exception.h"
#include "engine/graphics/draw_list.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

using Engine::Graphics::CDrawParams;

const CDrawParams* FindImage(const CPlaceObjectNode& object)
{
    return object.IsSprite() ? static_cast<const CPlaceSpriteNode&>(object).GetDrawParams() : nullptr;
}

const CDrawParams& GetImage(const CPlaceObjectNode& object)
{
    const CDrawParams* image = FindImage(object);
    if (!image)
        throw Engine::CException("Object '%s' in place file '%s' has no image", object.GetName(),
                                 object.GetPlaceFile().GetName());
    return *image;
}

void DrawImage(const CPlaceObjectNode& object, Engine::Graphics::CDrawList& list, Engine::CVector2 center, float angle,
               float alpha)
{
    DrawTintedImage(object, list, center, angle, Engine::PackedWhiteWithAlpha(alpha));
}

void DrawTintedImage(const CPlaceObjectNode& object, Engine::Graphics::CDrawList& list, Engine::CVector2 center,
                     float angle, Engine::Graphics::PackedColor color, Engine::Graphics::DrawFlags flags)
{
    const CDrawParams* image = FindImage(object);
    const Engine::CRectF box = object.GetBounds();
    if (!image || box.IsEmpty())
        return;
    const Engine::CVector2 frame = image->GetFrameSize().ToVector2();
    list.Draw(image->At(center)
                  .Centered()
                  .Rotated(angle)
                  .Scaled(frame.x / box.Width(), frame.y / box.Height())
                  .Colored(color)
                  .WithFlags(Engine::Graphics::DrawFlag::Smooth | flags));
}
