#include "engine/graphics/hardware_graphics.h"

#include "engine/core/directx_drivers.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/hardware_texture.h"
#include "engine/graphics/vertex_buffer.h"

namespace Engine::Graphics
{
CHardwareGraphics::CHardwareGraphics(CGraphicsWindow& window, const DeviceConventions& conventions)
    : CGraphics(window), m_conventions(conventions)
{
}

void CHardwareGraphics::gSetOrtho2D(float width, float height, float zNear, float zFar)
{
    SetProjection({ProjectionRequest::Kind::Ortho2D, width, height, zNear, zFar});
}

void CHardwareGraphics::gSetOrthoCentered(float width, float height, float zNear, float zFar)
{
    SetProjection({ProjectionRequest::Kind::OrthoCentered, width, height, zNear, zFar});
}

void CHardwareGraphics::gSetPerspective(float width, float height, float zNear, float zFar)
{
    SetProjection({ProjectionRequest::Kind::Perspective, width, height, zNear, zFar});
}

void CHardwareGraphics::SetProjection(const ProjectionRequest& request)
{
    if (GetRenderTarget() == GetDefaultRenderTarget())
        gSetProjectionMatrix(
            BuildBackBufferProjection(request, m_conventions, GetMode(), GetListener().GetOrientation()));
    else
        gSetProjectionMatrix(BuildTargetProjection(request, m_conventions));
}

void CHardwareGraphics::ProbeVideoMemory()
{
    const ScopedLogSection section("Video memory determination");
    int32_t total = 0;
    int32_t free = 0;
    VideoMemoryRecord* record = GetRequirements().videoMemory;
    if (GetVideoMemory(total, free) && record)
    {
        record->UpdateTotal(static_cast<uint32_t>(total));
        record->UpdateFree(static_cast<uint32_t>(free));
    }
}

bool CHardwareGraphics::CheckDriver(std::string_view section)
{
    if (!GetRequirements().check)
        return true;

    const ScopedLogSection logSection(section);
    try
    {
        CheckVideoMemory();
        CheckCapabilities();
        CheckTextureFormats();
        CheckVersion();
        return true;
    }
    catch (const CException& shortfall)
    {
        CLog::Instance().WriteLine("%s", shortfall.GetMessage());
        return false;
    }
}

void CHardwareGraphics::CheckVideoMemory() const
{
    const VideoMemoryRecord* record = GetRequirements().videoMemory;
    const uint32_t minimum = GetRequirements().minimumFreeVideoMemory;
    if (record && record->HasLessFreeThan(minimum))
    {
        throw CException("Not enough free video memory (Free : %d, Minimum : %d, Total : %d)", record->free, minimum,
                         record->total);
    }
}

void CHardwareGraphics::CheckTextureFormats() const
{
    if (GetTextureFormats().IsEmpty())
        throw CException("There are no available texture formats");
    if (ChooseTextureFormat(kDefaultPixelFormat, 1)->GetPixelFormat().alphaBits == 0)
        throw CException("There are no available alpha texture formats");
}

bool CHardwareGraphics::RunSelfTest(std::string_view section, std::string_view name)
{
    const ScopedLogSection logSection(section);
    bool passed = false;
    try
    {
        passed = ExerciseResources();
    }
    catch (const std::exception& failure)
    {
        CLog::Instance().WriteLine("%s", failure.what());
    }
    CLog::Instance().WriteLine("%s : %s", name, passed ? "OK" : "FAILED");
    return passed;
}

bool CHardwareGraphics::ExerciseResources()
{
    constexpr int kElementCount = 1024;
    constexpr int kVertexSize = 24;
    constexpr int kBitmapSize = 256;

    const auto vertices = CreateVertexBuffer(kElementCount, kVertexSize, VertexFormat::Textured, true);
    const auto indices = CreateIndexBuffer(kElementCount, IndexFormat::Bits16);
    const auto bitmap = MakeRef<CBitmap>();
    if (!vertices || !indices || !bitmap->Create(kBitmapSize, kBitmapSize))
        return false;
    const auto texture = CreateHardwareTexture({.source = bitmap, .releaseSourcePixels = false});

    vertices->Lock(0, vertices->GetByteSize(), true);
    vertices->Unlock();
    if (!indices->Lock())
        return false;
    indices->Unlock();
    return static_cast<bool>(texture);
}
} // namespace Engine::Graphics
