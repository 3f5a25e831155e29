#pragma once

#include "engine/core/string.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class CArchive;
}

namespace SprSDK
{

class CAnimBitmap;
class CSprSpriteSet;

/// The triangles inside a part's outline; empty for a rectangular part.
struct SpriteMesh
{
    /// A position in the frame and its texture coordinates.
    struct Vertex
    {
        float x = 0;
        float y = 0;
        float u = 0;
        float v = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    void Serialize(Engine::CArchive& archive);
};

/// Texture coordinates of the edges of a part's region in its image.
struct UVRect
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A rectangle of a frame, cut from one image of the set.
struct CSpritePart
{
    CAnimBitmap* image = nullptr;
    /// Some pixel has an alpha below 255.
    bool translucent = true;
    /// Stored with x and y exchanged: the region at (left, top) is Height() wide and Width() tall.
    bool turned = false;
    /// The top-left corner in the frame.
    int x = 0;
    int y = 0;
    /// The rectangle in the image, in the frame's orientation.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    SpriteMesh mesh;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    /// Uses the profile's page size while the image has not been decoded.
    UVRect GetUVRect() const;
};

class CSpriteFrame
{
public:
    int width = 0;
    int height = 0;
    std::vector<CSpritePart> parts;

    /// One unturned part covers the frame exactly.
    bool IsWhole() const;
    void Serialize(Engine::CArchive& archive, const CSprSpriteSet& set, uint32_t formatVersion);

private:
    void SerializeParts(Engine::CArchive& archive, const CSprSpriteSet& set, uint32_t frameVersion);
    void ReadGrid(Engine::CArchive& archive, const CSprSpriteSet& set);
    static void SerializeSource(Engine::CArchive& archive, const CSprSpriteSet& set, CSpritePart& part);
    /// Tells the part's image how large it must turn out to be.
    static void ClaimSource(const CSpritePart& part);
};

/// How a sprite plays and what it asks of its textures.
struct SpriteSettings
{
    float frameRate = 15.0f;
    /// Passes before the animation ends; 0 is endless.
    uint32_t loopCount = 0;
    bool reverse = false;
    bool pingPong = false;
    /// The pages' pixels may be freed once they are in textures.
    bool releasePixels = true;
    bool mipmaps = false;
};

/// A named list of frames.
class CSprite : public SpriteSettings
{
public:
    static constexpr int kNoFrame = -1;

    explicit CSprite(CSprSpriteSet& owner) : m_owner(owner) {}
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;
    virtual ~CSprite() = default;

    /// Set it before the sprite is added to its set.
    Engine::CString name;
    /// Every frame is one part that covers it exactly.
    bool wholeFrames = true;
    std::vector<CSpriteFrame> frames;

    CSprSpriteSet& GetOwner() const { return m_owner; }
    int GetFrameCount() const { return static_cast<int>(frames.size()); }
    bool UsesImage(const CAnimBitmap& image) const;

    /// The frame to show `seconds` after the start; kNoFrame without frames or once the animation has ended.
    int FrameAtTime(double seconds) const { return FrameAtTime(seconds, GetFrameCount()); }
    int FrameAtTime(double seconds, int frameCount) const;

    void Serialize(Engine::CArchive& archive, uint32_t formatVersion);

private:
    void SerializeFields(Engine::CArchive& archive, uint32_t formatVersion);

    CSprSpriteSet& m_owner;
};

} // namespace SprSDK
