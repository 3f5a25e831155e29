#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/spr_file_manager.h"
#include "tests/support/content_folder.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/test_graphics.h"
#include "tests/support/matchers.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

namespace Engine::Graphics
{

/// An opaque picture in which no two pixels are alike, inside a transparent margin at the top and the left.
inline Testing::Picture Pattern(int width, int height, int margin = 0)
{
    Testing::Picture picture(width, height);
    for (int y = margin; y < height; ++y)
        for (int x = margin; x < width; ++x)
            picture.At(x, y) = PackPixel(10 + 2 * x, 10 + 2 * y, (x * 7 + y * 13) % 100);
    return picture;
}

class DrawingTest : public testing::Test
{
protected:
    CRefPointer<CSprFile> SaveAndLoad(bool deferred = false)
    {
        writer.Save(content.Path("spr/test.spr"));
        return holder->LoadSprFile("spr/test.spr", deferred);
    }

    Testing::ContentFolder content;
    Testing::TestGraphics graphics{256, 256};
    CRefPointer<SprResourceHolder> holder = MakeRef<SprResourceHolder>(*graphics);
    Authoring::CSpriteFileWriter writer;
    CDrawList list{*graphics};
    CDrawParams solid{*graphics};
};

} // namespace Engine::Graphics
