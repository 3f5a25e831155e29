#include "engine/core/archive.h"
#include "sdk/spr/format_versions.h"
#include "sdk/spr/sprite_set.h"

#include <algorithm>

namespace SprSDK
{
namespace
{

using Engine::CArchive;
using Engine::CException;

constexpr uint32_t kFrameChunk = 0xCCCC;
constexpr uint32_t kFrameVersion = 5;
constexpr uint32_t kVersionWithParts = 2;
constexpr uint32_t kVersionWithPartFlags = 3;
constexpr uint32_t kVersionWithMeshes = 4;

constexpr size_t kCellBytes = 20;
constexpr size_t kSmallestPartBytes = 28;
constexpr uint32_t kTranslucentFlag = 1;
constexpr uint32_t kTurnedFlag = 2;

/// Far beyond any picture, and low enough that sums of coordinates cannot overflow.
constexpr int kCoordinateLimit = 1 << 24;

void CheckCoordinates(int lowest, std::initializer_list<int> values)
{
    if (std::ranges::min(values) < lowest || std::ranges::max(values) > kCoordinateLimit)
        throw CException("SprSDK::CSpriteFrame::Serialize(...) : FAILED : Invalid rectangle");
}

void SerializeReserved(CArchive& archive)
{
    uint32_t reserved = 0;
    archive.Serialize(reserved);
}

void SerializeSize(CArchive& archive, CSpriteFrame& frame)
{
    archive.Serialize(frame.width, frame.height);
    CheckCoordinates(0, {frame.width, frame.height});
}

void SerializeFlags(CArchive& archive, CSpritePart& part)
{
    uint32_t flags = (part.translucent ? kTranslucentFlag : 0) | (part.turned ? kTurnedFlag : 0);
    archive.Serialize(flags);
    part.translucent = flags & kTranslucentFlag;
    part.turned = flags & kTurnedFlag;
    SerializeReserved(archive);
}

int RegionRight(const CSpritePart& part)
{
    return part.turned ? part.left + part.Height() : part.right;
}

int RegionBottom(const CSpritePart& part)
{
    return part.turned ? part.top + part.Width() : part.bottom;
}

float Reciprocal(int size)
{
    return size != 0 ? 1.0f / static_cast<float>(size) : 0.0f;
}

} // namespace

void SpriteMesh::Serialize(CArchive& archive)
{
    SerializeReserved(archive);
    vertices.resize(archive.SerializeCount(vertices.size(), sizeof(Vertex)));
    for (Vertex& vertex : vertices)
        archive.Serialize(vertex.x, vertex.y, vertex.u, vertex.v);
    archive.SerializeVector(indices);
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size())
        throw CException("SprSDK::CSpriteFrame::Serialize(...) : FAILED : Invalid mesh index");
}

UVRect CSpritePart::GetUVRect() const
{
    const CompressionProfile* profile = image->GetProfile();
    const bool usePageSize = profile && (image->GetWidth() == 0 || image->GetHeight() == 0);
    const float perColumn = Reciprocal(usePageSize ? profile->pageWidth : image->GetWidth());
    const float perRow = Reciprocal(usePageSize ? profile->pageHeight : image->GetHeight());
    return {static_cast<float>(left) * perColumn, static_cast<float>(top) * perRow,
            static_cast<float>(RegionRight(*this)) * perColumn, static_cast<float>(RegionBottom(*this)) * perRow};
}

bool CSpriteFrame::IsWhole() const
{
    if (parts.size() != 1)
        return false;
    const CSpritePart& part = parts.front();
    return part.x == 0 && part.y == 0 && !part.turned && part.Width() == width && part.Height() == height;
}

void CSpriteFrame::Serialize(CArchive& archive, const CSprSpriteSet& set, uint32_t formatVersion)
{
    if (formatVersion < FormatVersion::kWithRecordChunks)
        return ReadGrid(archive, set);
    const Engine::ScopedChunk chunk(archive, kFrameChunk, kFrameVersion);
    if (chunk.Version() < kVersionWithParts)
        ReadGrid(archive, set);
    else
        SerializeParts(archive, set, chunk.Version());
}

void CSpriteFrame::SerializeParts(CArchive& archive, const CSprSpriteSet& set, uint32_t frameVersion)
{
    SerializeSize(archive, *this);
    parts.resize(archive.SerializeCount(parts.size(), kSmallestPartBytes));
    for (CSpritePart& part : parts)
    {
        SerializeSource(archive, set, part);
        archive.Serialize(part.x, part.y);
        if (frameVersion >= kVersionWithPartFlags)
            SerializeFlags(archive, part);
        if (frameVersion >= kVersionWithMeshes)
            archive.Serialize(part.mesh);
        ClaimSource(part);
    }
}

void CSpriteFrame::ReadGrid(CArchive& archive, const CSprSpriteSet& set)
{
    SerializeSize(archive, *this);
    const int64_t columns = archive.Read<uint32_t>();
    const int64_t rows = archive.ReadInt32();
    SerializeReserved(archive);
    parts.resize(archive.CheckCount(columns * rows, kCellBytes));

    for (int64_t index = 0; index < std::ssize(parts); ++index)
    {
        CSpritePart& cell = parts[index];
        SerializeSource(archive, set, cell);
        if (index > 0)
        {
            const CSpritePart& previous = parts[index - 1];
            const bool startsRow = index % columns == 0;
            cell.x = startsRow ? 0 : previous.x + previous.Width();
            cell.y = startsRow ? previous.y + previous.Height() : previous.y;
        }
        ClaimSource(cell);
    }
}

void CSpriteFrame::SerializeSource(CArchive& archive, const CSprSpriteSet& set, CSpritePart& part)
{
    int32_t index = part.image ? part.image->GetIndex() : -1;
    archive.Serialize(index, part.top, part.left, part.bottom, part.right);
    if (index < 0 || index >= std::ssize(set.GetImages()))
        throw CException("SprSDK::CSpriteFrame::Serialize(...) : FAILED : Invalid image index %d", index);
    part.image = set.GetImages()[index].get();
}

void CSpriteFrame::ClaimSource(const CSpritePart& part)
{
    CheckCoordinates(-kCoordinateLimit, {part.x, part.y, part.left, part.top, part.right, part.bottom});
    // A part of no width or no height shows no texel, wherever it lies.
    if (part.Width() == 0 || part.Height() == 0)
        return;
    // The texels between the edges must lie in the image, whichever way round the edges are stored: a part stored
    // flipped (right below left, bottom below top) still shows them.
    const int right = RegionRight(part);
    const int bottom = RegionBottom(part);
    CheckCoordinates(0, {part.left, part.top, right, bottom});
    part.image->NoteUsedArea(std::max(part.left, right), std::max(part.top, bottom));
}

} // namespace SprSDK
