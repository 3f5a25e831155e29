#include "engine/graphics/d3d8/texture_format_d3d8.h"

namespace Engine::Graphics
{
namespace
{
using Platform::Gpu::Format;

constexpr std::pair<Format, PixelFormat> kOfferedFormats[] = {
    {Format::Dxt1, PixelFormatDXT1},
    {Format::Dxt2, PixelFormatDXT2},
    {Format::Dxt3, PixelFormatDXT3},
    {Format::Dxt4, PixelFormatDXT4},
    {Format::Dxt5, PixelFormatDXT5},
    {Format::A4R4G4B4, PixelFormat::Masked(16, 0x0F00, 0x00F0, 0x000F, 0xF000)},
    {Format::A8R8G8B8, PixelFormatARGB8888},
    {Format::X8R8G8B8, PixelFormat::Masked(32, 0xFF0000, 0x00FF00, 0x0000FF, 0)},
    {Format::R8G8B8, PixelFormatRGB888},
    {Format::R5G6B5, PixelFormatRGB565},
    {Format::A1R5G5B5, PixelFormat::Masked(16, 0x7C00, 0x03E0, 0x001F, 0x8000)},
};
} // namespace

void TextureFormat_D3D8::ListAll(CTextureFormatList& list, const Platform::Gpu::Adapter& adapter)
{
    for (const auto& [code, pixels] : kOfferedFormats)
    {
        if (adapter.CheckTextureFormat(code))
            list.Add(MakeRef<TextureFormat_D3D8>(pixels, code));
    }
}
} // namespace Engine::Graphics
