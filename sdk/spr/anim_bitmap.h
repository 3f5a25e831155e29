#pragma once

#include "engine/image/bitmap_data.h"

#include <vector>

namespace Engine
{
class CStream;
}

namespace SprSDK
{

class CSprSpriteSet;
struct CompressionProfile;

/// The two picture files that an image is stored as; `alpha` is empty when there is no mask.
struct CompressedImage
{
    std::vector<uint8_t> color;
    std::vector<uint8_t> alpha;
};

/// One page of a sprite set. Reading a set only notes where the page lies in the file; decoding is a step of its own.
class CAnimBitmap
{
public:
    /// Where the compressed page lies in its file.
    struct Location
    {
        int colorSize = -1;
        int alphaSize = -1;
        int64_t colorOffset = -1;
        int64_t alphaOffset = -1;
    };

    explicit CAnimBitmap(CSprSpriteSet& owner) : m_owner(owner) {}
    CAnimBitmap(const CAnimBitmap&) = delete;
    CAnimBitmap& operator=(const CAnimBitmap&) = delete;
    virtual ~CAnimBitmap() = default;

    CSprSpriteSet& GetOwner() const { return m_owner; }
    /// The position in the owner's list, -1 before it is added.
    int GetIndex() const { return m_index; }
    /// Never null for an image that was read or packed.
    CompressionProfile* GetProfile() const { return m_profile; }
    void SetProfile(CompressionProfile* profile) { m_profile = profile; }
    const Location& GetLocation() const { return m_location; }

    /// 0 until the image is created or decoded. The size stays when the pixels are moved away.
    int GetWidth() const { return m_data.width; }
    int GetHeight() const { return m_data.height; }
    /// Hand the pixels to a bitmap with `bitmap.Assign(std::move(image.GetData()))`.
    Engine::Graphics::CBitmapData& GetData() { return m_data; }
    const Engine::Graphics::CBitmapData& GetData() const { return m_data; }

    /// Makes zeroed pixels of the default format. Throws Engine::CException when they cannot be had.
    void Create(int width, int height);

    /// Compresses the pixels as the profile says. Throws Engine::CException. Safe beside other images' calls.
    CompressedImage Serialize() const;

    /// Decodes the page from the sprite file that the set was read from; DDS and PVR pages stay compressed.
    /// With `mappedBase`, the address of the stream's first byte, pixels that need no decoding are used in place.
    /// Throws Engine::CException, also when a part reaches outside the decoded page.
    void LoadImageFromSprFile(Engine::CStream& stream, const void* mappedBase = nullptr);

private:
    friend class CSprSpriteSet;
    friend class CSpriteFrame;

    void NoteUsedArea(int right, int bottom);

    CSprSpriteSet& m_owner;
    Engine::Graphics::CBitmapData m_data;
    CompressionProfile* m_profile = nullptr;
    Location m_location;
    int m_index = -1;
    int m_usedWidth = 0;
    int m_usedHeight = 0;
};

} // namespace SprSDK
