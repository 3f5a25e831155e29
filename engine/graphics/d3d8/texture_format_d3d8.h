#pragma once

#include "engine/graphics/texture_format.h"
#include "platform/gpu/adapter.h"

namespace Engine::Graphics
{
class TextureFormat_D3D8 final : public TextureFormat
{
public:
    TextureFormat_D3D8(const PixelFormat& format, Platform::Gpu::Format code) : TextureFormat(format), m_code(code) {}

    /// The format must be one of this driver's.
    static Platform::Gpu::Format CodeOf(const TextureFormat& format)
    {
        return static_cast<const TextureFormat_D3D8&>(format).m_code;
    }
    /// Appends the formats that the adapter accepts.
    static void ListAll(CTextureFormatList& list, const Platform::Gpu::Adapter& adapter);

private:
    Platform::Gpu::Format m_code;
};
} // namespace Engine::Graphics
