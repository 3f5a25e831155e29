#include "engine/graphics/render_target.h"

#include "engine/graphics/hardware_texture.h"

#include <algorithm>

namespace Engine::Graphics
{
void CRenderTarget::Create(int width, int height, CRefPointer<TextureFormat> format)
{
    m_width = width;
    m_height = height;
    m_textureSize = RoundUpToPowerOfTwo(std::max(width, height));
    m_format = std::move(format);
    Restore();
}

CRectF CRenderTarget::GetTexCoordRect() const
{
    if (m_textureSize == 0)
        return {};
    const auto size = static_cast<float>(m_textureSize);
    return {0.0f, 0.0f, static_cast<float>(m_width) / size, static_cast<float>(m_height) / size};
}
} // namespace Engine::Graphics
