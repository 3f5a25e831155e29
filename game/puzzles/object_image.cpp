#include "game/puzzles/object_image.h"

#include "engine/core/exception.h"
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
