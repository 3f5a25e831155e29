#include "sdk/spr/sprite.h"

#include "engine/core/archive.h"
#include "engine/core/float_to_int.h"
#include "sdk/spr/format_versions.h"

#include <algorithm>

namespace SprSDK
{
namespace
{

constexpr uint32_t kSpriteChunk = 0x1202;
constexpr uint32_t kSpriteVersion = 0x102;
constexpr size_t kSmallestFrameBytes = 20;

constexpr uint32_t kReleasePixelsFlag = 1;
constexpr uint32_t kMipmapFlag = 2;
constexpr uint32_t kWholeFramesFlag = 4;

void SerializeFlags(Engine::CArchive& archive, CSprite& sprite)
{
    uint32_t flags = (sprite.releasePixels ? kReleasePixelsFlag : 0) | (sprite.mipmaps ? kMipmapFlag : 0) |
                     (sprite.wholeFrames ? kWholeFramesFlag : 0);
    archive.Serialize(flags);
    sprite.releasePixels = flags & kReleasePixelsFlag;
    sprite.mipmaps = flags & kMipmapFlag;
    sprite.wholeFrames = flags & kWholeFramesFlag;
}

} // namespace

bool CSprite::UsesImage(const CAnimBitmap& image) const
{
    return std::ranges::any_of(frames, [&](const CSpriteFrame& frame) {
        return std::ranges::find(frame.parts, &image, &CSpritePart::image) != frame.parts.end();
    });
}

int CSprite::FrameAtTime(double seconds, int frameCount) const
{
    if (frameCount == 0)
        return kNoFrame;
    if (frameCount <= 1)
        return 0;

    const auto steps = static_cast<uint32_t>(Engine::FloatToInt<int64_t>(frameRate * seconds));
    const uint32_t passes = steps / static_cast<uint32_t>(frameCount);
    const auto step = static_cast<int>(steps % static_cast<uint32_t>(frameCount));
    const uint32_t loops = pingPong ? passes / 2 : passes;
    if (loopCount != 0 && loops >= loopCount)
        return kNoFrame;
    const bool returning = pingPong && passes % 2 != 0;
    return returning != reverse ? frameCount - 1 - step : step;
}

void CSprite::Serialize(Engine::CArchive& archive, uint32_t formatVersion)
{
    if (formatVersion < FormatVersion::kWithRecordChunks)
        return SerializeFields(archive, formatVersion);
    const Engine::ScopedChunk chunk(archive, kSpriteChunk, kSpriteVersion);
    if (!chunk.HasExpectedId())
        throw Engine::CException("Sprite Loading ERROR!");
    SerializeFields(archive, formatVersion);
}

void CSprite::SerializeFields(Engine::CArchive& archive, uint32_t formatVersion)
{
    archive.Serialize(name, frameRate, loopCount);
    archive.SerializeBool32(reverse);
    archive.SerializeBool32(pingPong);
    SerializeFlags(archive, *this);
    frames.resize(archive.SerializeCount(frames.size(), kSmallestFrameBytes));
    for (CSpriteFrame& frame : frames)
        frame.Serialize(archive, m_owner, formatVersion);

    if (formatVersion < FormatVersion::kWithWholeFramesFlag)
        wholeFrames = std::ranges::all_of(frames, &CSpriteFrame::IsWhole);
}

} // namespace SprSDK
