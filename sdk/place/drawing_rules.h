#pragma once

#include "engine/graphics/draw_item.h"
#include "engine/graphics/graphics.h"
#include "sdk/place/place_object.h"

// What the nodes of sprites, meshes and emitters decide in the same way.

inline Engine::Graphics::DrawFlags ToDrawFlags(PlaceSDK::BlendMode mode, bool smooth)
{
    namespace DrawFlag = Engine::Graphics::DrawFlag;
    constexpr std::array kBlendFlags{DrawFlag::AlphaBlend, DrawFlag::AddAlpha, DrawFlag::Add, DrawFlag::Premultiplied,
                                     DrawFlag::Opaque};
    const auto index = static_cast<std::size_t>(mode);
    return (index < kBlendFlags.size() ? kBlendFlags[index] : DrawFlag::None) |
           (smooth ? DrawFlag::Smooth : DrawFlag::None);
}

inline bool IsInvisible(const PlaceSDK::CPlaceObject& object)
{
    return object.GetInheritedFlag() || object.GetColor().a == 0;
}

/// Whether `GetVisibleRect` may be used to skip what lies outside it.
inline bool CanCull(const Engine::Graphics::CGraphics& graphics)
{
    const auto& view = graphics.GetTransform2D();
    return graphics.IsCullingOffScreen() && (view.isIdentity || view.isAxisAligned);
}
