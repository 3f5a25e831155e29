#pragma once

#include "engine/geometry/rect.h"
#include "sdk/spr/spr_project.h"

namespace SprSDK
{

/// A piece of a source image on its way to becoming a part.
struct CSprCell
{
    Engine::CRect source;
    /// The room it takes on a page, with border and alignment, before any turning.
    Engine::CPoint packedSize;

    /// That room, where the packer put it.
    Engine::CRect packed;
    /// The pixels proper inside it, in the frame's orientation.
    Engine::CRect placed;
    int page = -1;
    bool turned = false;
};

/// Trims a picture and cuts it into cells, as the sprite and its profile ask.
/// Throws Engine::CException when the pages, or the blocks of the split, are too small for a cell.
std::vector<CSprCell> CutIntoCells(const Engine::Graphics::CBitmapData& image, const CSprProjectSprite& sprite);

} // namespace SprSDK
