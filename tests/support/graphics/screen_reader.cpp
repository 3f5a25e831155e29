#include "tests/support/graphics/screen_reader.h"

#include "engine/graphics/d3d8/device_calls.h"
#include "engine/graphics/d3d8/graphics_d3d8.h"
#include "engine/graphics/software/render_target_sftw.h"
#include "engine/image/bitmap.h"

namespace Testing
{
using namespace Engine;
using namespace Engine::Graphics;

namespace
{
CBitmapData CopyBlueLow(const uint32_t* pixels, int rowLength, const CRect& area)
{
    CBitmapData picture(area.Width(), area.Height());
    ConvertPixelFormat(picture.width, picture.height, PixelFormatARGB8888, pixels + area.top * rowLength + area.left,
                       rowLength * static_cast<int>(sizeof *pixels), picture.format, picture.Row(0), 0);
    return picture;
}

CBitmapData ReadDevice(CGraphics_D3D8& graphics)
{
    Platform::Gpu::Surface& target = *graphics.GetDevice().GetRenderTarget();
    Platform::Gpu::LockedPixels locked;
    RequireNamed(target.Lock(locked), "Reading the back buffer");
    CBitmapData picture =
        CopyBlueLow(static_cast<const uint32_t*>(locked.data), target.GetDesc().width, graphics.GetMode().viewport);
    target.Unlock();

    if (graphics.GetMode().viewport.Size() == graphics.GetSize())
        return picture;
    for (uint32_t& pixel : picture.Pixels())
        pixel |= kPackedBlack;
    CBitmapData scaled;
    CBitmap::Resize(picture, graphics.GetWidth(), graphics.GetHeight(), scaled);
    return scaled;
}

CBitmapData ReadBackBuffer(CGraphics& graphics)
{
    if (auto* direct3D = dynamic_cast<CGraphics_D3D8*>(&graphics))
        return ReadDevice(*direct3D);
    if (const auto* target = dynamic_cast<const CRenderTarget_SFTW*>(graphics.GetDefaultRenderTarget()))
        return CopyBlueLow(target->GetPixels().pixels, graphics.GetWidth(),
                           {0, 0, graphics.GetWidth(), graphics.GetHeight()});
    CBitmap bitmap;
    graphics.GetBackBufferBitmap(bitmap);
    return std::move(bitmap.GetData());
}
} // namespace

CBitmapData ReadScreen(CGraphics& graphics)
{
    CBitmapData picture = ReadBackBuffer(graphics);
    for (uint32_t& pixel : picture.Pixels())
        pixel |= kPackedBlack;
    return picture;
}
} // namespace Testing
