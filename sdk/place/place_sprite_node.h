#pragma once

#include "sdk/place/place_object_node.h"
#include "sdk/place/place_sprite_object.h"

namespace Engine::Graphics
{
class CDrawParams;
}

/// The node of a sprite object.
class CPlaceSpriteNode final : public CPlaceObjectNode
{
public:
    CPlaceSpriteNode(CPlaceFile& file, PlaceSDK::CPlaceSpriteObject& object);
    ~CPlaceSpriteNode() override;

    PlaceSDK::CPlaceSpriteObject& GetSpriteObject() const
    {
        return static_cast<PlaceSDK::CPlaceSpriteObject&>(GetObject());
    }
    /// The object's own instance of its sprite, which holds the current frame; null when it has no sprite.
    Engine::Graphics::CDrawParams* GetDrawParams() const { return m_drawParams.get(); }
    /// The name of the image in its sprite file; empty when there is none.
    std::string_view GetSpriteName() const;

    int GetFrame() const { return GetSpriteObject().GetFrame(); }
    int GetFrameCount() const { return GetSpriteObject().GetFrameCount(); }
    /// Clamps the index to the sprite's frames.
    void SetFrame(int index);

    /// Makes the instance once the sprite's file is loaded.
    void CreateInstance();
    /// Shows the frame for this time, if the object is an animated one.
    void UpdateAnimation(double time);

    void Draw(Engine::Graphics::CDrawList& list, float x, float y, bool ignoreHidden, float alpha) override;
    void DrawDirect(float x, float y, bool ignoreHidden, float alpha) override;

private:
    std::unique_ptr<Engine::Graphics::CDrawParams> m_drawParams;
};
