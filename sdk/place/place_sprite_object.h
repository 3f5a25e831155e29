#pragma once

#include "sdk/place/place_object.h"

namespace PlaceSDK
{

/// How a sprite object lays its image over its box.
struct SpriteStyle
{
    bool tileX = false;
    bool tileY = false;
    /// With tiling on, the image is drawn at 1 / tile scale.
    Engine::CVector2 tileScale{1, 1};
    /// Where the drawn part starts, in fractions of the frame.
    Engine::CVector2 textureOffset{0, 0};
    bool smooth = false;
    BlendMode blendMode = BlendMode::Alpha;
    /// The frame follows the time.
    bool animated = false;
    /// Not stored; the menus set it before they draw a frame of their choice.
    bool useOwnFrame = true;
};

/// Shows an image of the file's sprite list. Its kind says whether it has one.
class CPlaceSpriteObject : public CPlaceObject
{
public:
    explicit CPlaceSpriteObject(CPlaceDocument& document, ObjectKind kind = ObjectKind::SpriteWithoutImage)
        : CPlaceObject(document, kind)
    {
    }

    SprSDK::CFileChunk* GetSprite() const { return m_sprite; }
    void SetSprite(SprSDK::CFileChunk* sprite);

    /// The frame of the node's draw parameters when there are any, else the stored one.
    int GetFrame() const;
    /// No range check.
    void SetFrame(int frame);
    /// -1 without a sprite, 0 for one that is not loaded.
    int GetFrameCount() const;

    SpriteStyle& GetStyle() { return m_style; }
    const SpriteStyle& GetStyle() const { return m_style; }

    void CopyTo(CPlaceObject& target) const override;
    void Serialize(Engine::CArchive& archive, int documentVersion) override;
    void EnumSpriteRefs(const SpriteRefVisitor& visitor) override;

private:
    SprSDK::CFileChunk* m_sprite = nullptr;
    int m_frame = 0;
    SpriteStyle m_style;
};

} // namespace PlaceSDK
