#include "game/minigames/piece_drawing.h"

#include "sdk/place/place_sprite_node.h"

using namespace Engine;
using namespace Engine::Graphics;

CDrawList MakeClippedList(CGraphics& graphics, const CRect& clip)
{
    CDrawList list(graphics);
    list.FlushIfAny();
    list.ClipTo(clip.ToRectF());
    list.clipEnabled = !clip.IsEmpty();
    return list;
}

CDrawList MakeStrictlyClippedList(CGraphics& graphics, const CRect& clip)
{
    CDrawList list = MakeClippedList(graphics, clip);
    list.clipEnabled = true;
    return list;
}

DrawItem PieceAt(const CPlaceSpriteNode& object, CVector2 center)
{
    const CDrawParams& sprite = *object.GetDrawParams();
    const CVector2 frame = ToVector(std::max(sprite.GetFrameWidth(), 1), std::max(sprite.GetFrameHeight(), 1));
    const PlaceSDK::CTransformRecord& box = object.GetTransform();
    return sprite.At(center)
        .Centered()
        .Scaled(box.GetScaledWidth() / frame.x, box.GetScaledHeight() / frame.y)
        .Smooth();
}

const CPlaceSpriteNode* AsDrawableSprite(const CPlaceObjectNode& object)
{
    if (!object.IsSprite())
        return nullptr;
    const auto& sprite = static_cast<const CPlaceSpriteNode&>(object);
    return sprite.GetDrawParams() ? &sprite : nullptr;
}
