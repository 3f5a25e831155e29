#include "engine/graphics/render_device.h"

#include "engine/core/exception.h"

namespace Engine::Graphics
{
void CRenderDevice::GetBackBufferBitmap(CBitmap&)
{
    throw CException("CGraphics::GetBackBufferBitmap(...) : FAILED: Not implemented");
}

CMatrix44 CRenderDevice::gGetProjectionMatrix()
{
    return {.m = {}};
}
} // namespace Engine::Graphics
