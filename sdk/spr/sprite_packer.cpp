#include "sdk/spr/sprite_packer.h"

#include "engine/core/exception.h"
#include "sdk/spr/edge_bleeding.h"
#include "sdk/spr/outline_mesh.h"
#include "sdk/spr/rect_packer.h"
#include "sdk/spr/sprite_set.h"

#include <algorithm>
#include <map>

namespace SprSDK
{
namespace
{

using namespace Engine;
using namespace Engine::Graphics;

/// The pages of one profile.
struct Atlas
{
    explicit Atlas(const CompressionProfile& settings)
        : profile(settings), packer(profile.pageWidth, profile.pageHeight)
    {
    }

    const CompressionProfile& profile;
    RectPacker packer;
    std::vector<CAnimBitmap*> pages;
};

/// A sprite with the cells of each of its frames.
struct CutSprite
{
    const CSprProjectSprite& source;
    Atlas& atlas;
    std::vector<std::vector<CSprCell>> frames;
    /// Such frames can be drawn straight from their pages, so their cells are never turned.
    bool wholeFrames = false;
};

uint32_t BlendedOver(uint32_t under, uint32_t over)
{
    const uint32_t alpha = AlphaOf(over);
    const auto blend = [&](auto channelOf) {
        return (channelOf(under) * (255 - alpha) + channelOf(over) * alpha) / 255;
    };
    return PackPixel(blend(RedOf), blend(GreenOf), blend(BlueOf), blend(AlphaOf));
}

/// Fills the cell's whole room, repeating the edge pixels. True when some pixel is not opaque.
bool CopyCell(const CBitmapData& image, const CSprCell& cell, bool blend, CBitmapData& page)
{
    bool translucent = false;
    for (int y = cell.packed.top; y < cell.packed.bottom; ++y)
    {
        uint32_t* row = page.Row(y);
        for (int x = cell.packed.left; x < cell.packed.right; ++x)
        {
            CPoint inCell(x - cell.placed.left, y - cell.placed.top);
            if (cell.turned)
                std::swap(inCell.x, inCell.y);
            const uint32_t pixel = image.At(cell.source.left + std::clamp(inCell.x, 0, cell.source.Width() - 1),
                                            cell.source.top + std::clamp(inCell.y, 0, cell.source.Height() - 1));
            translucent |= AlphaOf(pixel) != 255;
            row[x] = blend ? BlendedOver(row[x], pixel) : pixel;
        }
    }
    return translucent;
}

void PlaceCell(CSprCell& cell, Atlas& atlas, bool mayTurn)
{
    const CPoint size = cell.packedSize;
    const RectPacker::Placement* placement = mayTurn ? atlas.packer.TakeResult(size.x, size.y, true) : nullptr;
    if (!placement)
        placement = atlas.packer.TakeResult(size.x, size.y, false);
    cell.packed = placement->rect;
    cell.page = placement->page;
    cell.turned = placement->turned;

    cell.placed = {0, 0, cell.source.Width(), cell.source.Height()};
    cell.placed.Offset(cell.packed.TopLeft());
    if (!atlas.profile.border)
        return;
    const CPoint margin((size.x - cell.source.Width()) / 2, (size.y - cell.source.Height()) / 2);
    cell.placed.Offset(cell.turned ? CPoint(margin.y, margin.x) : margin);
}

class CAtlasBuilder
{
public:
    CAtlasBuilder(const CSprProject& project, CSprSpriteSet& target) : m_project(project), m_target(target)
    {
        for (const auto& profile : project.GetProfiles())
            m_atlases.try_emplace(profile->id, *profile);
    }

    int64_t Build()
    {
        for (const auto& sprite : m_project.GetSprites())
            Cut(*sprite);
        for (auto& [id, atlas] : m_atlases)
            atlas.packer.Pack();

        int64_t estimate = 0;
        for (auto& [id, atlas] : m_atlases)
            estimate += AddPages(atlas);
        for (CutSprite& sprite : m_sprites)
            AddSprite(sprite);
        for (auto& [id, atlas] : m_atlases)
            FinishPages(atlas);
        return estimate;
    }

private:
    Atlas& AtlasOf(const CSprProjectSprite& sprite)
    {
        const auto found = sprite.profile ? m_atlases.find(sprite.profile->id) : m_atlases.end();
        if (found == m_atlases.end() || &found->second.profile != sprite.profile)
            throw CException("SprSDK::SpritePacker::Pack(...) : FAILED : Sprite '%s' has no profile of this project",
                             sprite.name);
        return found->second;
    }

    void Cut(const CSprProjectSprite& source)
    {
        CutSprite sprite{source, AtlasOf(source)};
        for (const auto& frame : source.sourceImages)
            sprite.frames.push_back(CutIntoCells(frame->image, source));
        sprite.wholeFrames = !source.forcedSplit && !(source.trim && source.profile->trim) &&
                             std::ranges::all_of(sprite.frames, [](const auto& cells) { return cells.size() <= 1; });
        for (const std::vector<CSprCell>& cells : sprite.frames)
        {
            for (const CSprCell& cell : cells)
                sprite.atlas.packer.Add(cell.packedSize.x, cell.packedSize.y, !sprite.wholeFrames);
        }
        m_sprites.push_back(std::move(sprite));
    }

    /// Returns the pages' expected size as textures.
    int64_t AddPages(Atlas& atlas)
    {
        CompressionProfile& profile = m_target.AddProfileCopy(atlas.profile);
        for (int page = 0; page < atlas.packer.GetPageCount(); ++page)
        {
            std::unique_ptr<CAnimBitmap> image = m_target.CreateImage();
            image->Create(profile.pageWidth, profile.pageHeight);
            image->SetProfile(&profile);
            atlas.pages.push_back(&m_target.AddImage(std::move(image)));
        }
        return std::ssize(atlas.pages) * profile.pageWidth * profile.pageHeight * profile.GetTextureBits() / 8;
    }

    void AddSprite(CutSprite& cut)
    {
        std::unique_ptr<CSprite> created = m_target.CreateSprite();
        static_cast<SpriteSettings&>(*created) = cut.source;
        created->name = cut.source.name;
        created->wholeFrames = cut.wholeFrames;
        CSprite& sprite = m_target.AddSprite(std::move(created));
        for (size_t index = 0; index < cut.frames.size(); ++index)
            sprite.frames.push_back(BuildFrame(cut, *cut.source.sourceImages[index], cut.frames[index]));
    }

    CSpriteFrame BuildFrame(const CutSprite& sprite, const CSprSourceImage& source, std::vector<CSprCell>& cells) const
    {
        CSpriteFrame frame;
        frame.width = source.frameWidth;
        frame.height = source.frameHeight;
        const SprOutline* outline = FindOutline(sprite.source, source.name, m_project.GetLanguage());
        for (CSprCell& cell : cells)
        {
            PlaceCell(cell, sprite.atlas, !sprite.wholeFrames);
            CAnimBitmap* page = sprite.atlas.pages[cell.page];
            frame.parts.push_back({
                .image = page,
                .translucent = CopyCell(source.image, cell, sprite.source.blend, page->GetData()),
                .turned = cell.turned,
                .x = cell.source.left,
                .y = cell.source.top,
                .left = cell.placed.left,
                .top = cell.placed.top,
                .right = cell.placed.right,
                .bottom = cell.placed.bottom,
                .mesh = outline ? BuildOutlineMesh(*outline, cell, sprite.atlas.profile) : SpriteMesh(),
            });
        }
        return frame;
    }

    static void FinishPages(const Atlas& atlas)
    {
        if (atlas.profile.colorCodec != ColorCodec::Pvr)
            return;
        for (CAnimBitmap* page : atlas.pages)
            BleedEdgeColors(page->GetData());
    }

    const CSprProject& m_project;
    CSprSpriteSet& m_target;
    /// By profile identifier.
    std::map<int, Atlas> m_atlases;
    std::vector<CutSprite> m_sprites;
};

} // namespace

int64_t SpritePacker::Pack(const CSprProject& project, CSprSpriteSet& target)
{
    return CAtlasBuilder(project, target).Build();
}

} // namespace SprSDK
