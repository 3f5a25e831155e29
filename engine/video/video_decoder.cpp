#include "engine/video/video_decoder.h"

#include "engine/graphics/hardware_texture.h"

namespace Engine
{
void CVideoDecoder::UpdateTexture(Graphics::CHardwareTexture& texture)
{
    if (!texture.GetFormat())
        return;
    ConvertFrame(texture.GetFormat()->GetPixelFormat(), *texture.GetBitmap());
    texture.UpdateRect({0, 0, GetSize().x, GetSize().y});
}
} // namespace Engine
