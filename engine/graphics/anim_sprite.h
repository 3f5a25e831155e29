#pragma once

#include "engine/graphics/draw_params.h"
#include "engine/image/bitmap.h"
#include "sdk/spr/anim_bitmap.h"
#include "sdk/spr/sprite.h"

#include <memory>

namespace Engine::Graphics::SprFile
{

/// A page of a loaded sprite file, with its texture.
class CImage : public SprSDK::CAnimBitmap
{
public:
    using CAnimBitmap::CAnimBitmap;

    /// The page of a part of a `CAnimSprite`.
    static CImage& Of(const SprSDK::CSpritePart& part) { return static_cast<CImage&>(*part.image); }

    /// Null until it is created.
    CRefPointer<CTextureHandle> texture;
    /// Holds the decoded pixels until they are in the texture, or for good if a sprite asks for that.
    CRefPointer<CBitmap> bitmap = MakeRef<CBitmap>();
    /// The next loading pass gives used pages a texture and takes it from the others.
    bool used = true;

    /// The texture exists on the device.
    bool HasTexture() const;
};

/// A sprite of a loaded file, which owns it.
class CAnimSprite : public SprSDK::CSprite
{
public:
    CAnimSprite(SprSDK::CSprSpriteSet& set, CSprFile& file) : CSprite(set), m_file(file) {}

    CSprFile& GetFile() const { return m_file; }

    /// The handle that all users share, current frame included. It lives as long as the file.
    CDrawParams& GetDrawParams();
    /// A handle of the caller's own, which keeps the file alive.
    std::unique_ptr<CDrawParams> AddInstance() { return std::make_unique<CDrawParams>(*this); }

    /// Null when there is no such frame, or no such part in it. Negative indices count as 0.
    const SprSDK::CSpriteFrame* FindFrame(int frame) const;
    const SprSDK::CSpritePart* FindPart(int frame, int part = 0) const;

    /// Sets the used flag of the pages of every frame, or of one.
    void UseImages();
    void UseImages(int frame);

    /// Makes the bitmap a copy of the frame. Throws unless the pages have kept their pixels.
    void GenerateBitmap(int frame, CBitmap& bitmap) const;

private:
    CSprFile& m_file;
    std::unique_ptr<CDrawParams> m_drawParams;
};

} // namespace Engine::Graphics::SprFile
