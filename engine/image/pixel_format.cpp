#include "engine/image/pixel_format.h"

#include "engine/image/dxt_decoder.h"
#include "engine/image/pvrtc/block_layout.h"

namespace Engine::Graphics
{

size_t PixelFormat::DataSize(int width, int height) const
{
    if (width <= 0 || height <= 0)
        return 0;
    switch (compression)
    {
    case PixelCompression::DXT:
        return Dxt::BlocksAlong(width) * Dxt::BlocksAlong(height) * Dxt::BlockBytes(dxtVariant);
    case PixelCompression::PVRTC:
        return Pvrtc::BlockGrid::ForDecoding(width, height, pvrtcFourBits).Count() * Pvrtc::kBlockBytes;
    case PixelCompression::None:
        break;
    }
    return static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(BytesPerPixel());
}

} // namespace Engine::Graphics
