#include "engine/scene/objects/ani_sprite_object.h"

#include "engine/core/archive.h"
#include "engine/core/float_to_int.h"
#include "sdk/place/place_sprite_object.h"

#include <algorithm>

using namespace Engine;
using PlaceSDK::CPlaceSpriteObject;

namespace
{
constexpr uint32_t kSpriteChunk = 0x5050;
constexpr uint32_t kSpriteVersion = 0x102;
constexpr uint32_t kFrameInPercentBit = 0x01;
constexpr uint32_t kWrapFrameBit = 0x02;

int FitFrame(int frame, int count, bool clamp)
{
    if (count <= 0)
        return 0;
    if (clamp)
        return std::clamp(frame, 0, count - 1);
    const int rest = frame % count;
    return rest < 0 ? rest + count : rest;
}
} // namespace

bool CAniSpriteObject::Accepts(const PlaceSDK::CPlaceAnimLink& target) const
{
    return dynamic_cast<const CPlaceSpriteObject*>(&target) != nullptr;
}

CPlaceSpriteObject* CAniSpriteObject::GetSprite() const
{
    auto* sprite = GetTargetAs<CPlaceSpriteObject>();
    return sprite && sprite->GetKind() == PlaceSDK::ObjectKind::Sprite ? sprite : nullptr;
}

bool CAniSpriteObject::Serialize(CArchive& archive, int version)
{
    if (!CAniPlaceBaseObject::Serialize(archive, version))
        return false;
    const ScopedChunk chunk(archive, kSpriteChunk, kSpriteVersion);
    if (!chunk.HasExpectedId())
        throw CException("Invalid chunk");
    uint32_t flags = (m_frameMode.inPercent ? kFrameInPercentBit : 0) | (m_frameMode.clamp ? 0 : kWrapFrameBit);
    archive.Serialize(flags);
    m_frameMode = {.inPercent = (flags & kFrameInPercentBit) != 0, .clamp = (flags & kWrapFrameBit) == 0};
    return true;
}

void CAniSpriteObject::ScaleZoom(Scene::VisitedSet& visited, const CVector3& factors)
{
    CAniPlaceBaseObject::ScaleZoom(visited, factors);
    ScaleControllerValues(visited, "SpriteTile", {1.0f / factors.x, 1.0f / factors.y, 1.0f / factors.z});
}

float CAniSpriteObject::GetFrame()
{
    const CPlaceSpriteObject* sprite = GetSprite();
    if (!sprite)
        return 0.0f;
    const double frame = sprite->GetFrame();
    const int count = sprite->GetFrameCount();
    return static_cast<float>(m_frameMode.inPercent && count > 0 ? frame / count * kToPercent : frame);
}

void CAniSpriteObject::SetFrame(float value)
{
    CPlaceSpriteObject* sprite = GetSprite();
    if (!sprite)
        return;
    const int count = sprite->GetFrameCount();
    // Rounded to float exactly once: any other way, half of ten frames comes out just below 5.
    if (m_frameMode.inPercent)
        value = static_cast<float>(static_cast<double>(count) * kFromPercent * value);
    sprite->SetFrame(FitFrame(FloorToInt(value), count, m_frameMode.clamp));
}

CVector2 CAniSpriteObject::GetSpriteOffset()
{
    const CPlaceSpriteObject* sprite = GetSprite();
    return sprite ? sprite->GetStyle().textureOffset * kToPercent : CVector2();
}

void CAniSpriteObject::SetSpriteOffset(CVector2 value)
{
    if (CPlaceSpriteObject* sprite = GetSprite())
        sprite->GetStyle().textureOffset = value / kToPercent;
}

CVector2 CAniSpriteObject::GetSpriteTile()
{
    const CPlaceSpriteObject* sprite = GetSprite();
    return sprite ? sprite->GetStyle().tileScale : CVector2();
}

void CAniSpriteObject::SetSpriteTile(CVector2 value)
{
    if (CPlaceSpriteObject* sprite = GetSprite())
        sprite->GetStyle().tileScale = value;
}

bool CAniSpriteObject::GetFlipX()
{
    const CPlaceSpriteObject* sprite = GetSprite();
    return sprite && sprite->GetFlags().flipX;
}

void CAniSpriteObject::SetFlipX(bool value)
{
    if (CPlaceSpriteObject* sprite = GetSprite())
        sprite->GetFlags().flipX = value;
}

bool CAniSpriteObject::GetFlipY()
{
    const CPlaceSpriteObject* sprite = GetSprite();
    return sprite && sprite->GetFlags().flipY;
}

void CAniSpriteObject::SetFlipY(bool value)
{
    if (CPlaceSpriteObject* sprite = GetSprite())
        sprite->GetFlags().flipY = value;
}
