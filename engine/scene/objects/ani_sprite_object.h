#pragma once

#include "engine/scene/objects/ani_place_object.h"

namespace PlaceSDK
{
class CPlaceSpriteObject;
}

/// On a sprite object without an image, all of its own properties but the opacity do nothing.
class CAniSpriteObject final : public CAniPlaceBaseObject
{
public:
    /// How "Frame" is read.
    struct FrameMode
    {
        /// In percent of the frame count instead of as a frame number.
        bool inPercent = true;
        /// A frame outside the sprite is the first or the last one instead of wrapping round.
        bool clamp = true;
    };

    explicit CAniSpriteObject(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }

    bool Serialize(Engine::CArchive& archive, int version) override;
    /// Also scales the keys of the tile, the other way, so that the tiles keep their size.
    void ScaleZoom(Engine::Scene::VisitedSet& visited, const Engine::CVector3& factors) override;

    void SetFrameMode(FrameMode mode) { m_frameMode = mode; }

    float GetFrame();
    void SetFrame(float value);
    /// Percent of the frame.
    Engine::CVector2 GetSpriteOffset();
    void SetSpriteOffset(Engine::CVector2 value);
    Engine::CVector2 GetSpriteTile();
    void SetSpriteTile(Engine::CVector2 value);
    bool GetFlipX();
    void SetFlipX(bool value);
    bool GetFlipY();
    void SetFlipY(bool value);

private:
    bool Accepts(const PlaceSDK::CPlaceAnimLink& target) const override;
    /// Null unless the target has an image.
    PlaceSDK::CPlaceSpriteObject* GetSprite() const;

    FrameMode m_frameMode;
};
