#include "particles/glim_file_manager.h"

#include "engine/core/file_manager.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/resource_file_manager.h"
#include "particles/glim_device.h"
#include "particles/glim_shape_from_sprite.h"
#include "particles/glim_stream.h"

#include <algorithm>

namespace Particles
{
namespace
{

using namespace Engine;
using Graphics::CGraphics;

/// How a graphics object leads to the particle manager that was made on it.
struct ManagerLink final : Graphics::CResourceFileManager
{
    using CResourceFileManager::CResourceFileManager;

    void Clear() override {}

    CGlimFileManager* manager = nullptr;
};

/// Counts one unit per file that lacks textures; the first unit makes them all.
class CTextureTask final : public ILoadingTask
{
public:
    CTextureTask(const ResourceMap<CGlimFile>& cache, LoadingMode mode)
        : m_cache(cache), m_active(mode != LoadingMode::Resident)
    {
    }

    void Build() override
    {
        const auto lacksTextures = [](const auto& entry) { return !entry.second.file->IsTextured(); };
        m_count = m_active ? static_cast<int>(std::ranges::count_if(m_cache, lacksTextures)) : 0;
    }

    int Count() const override { return m_count; }

    void Run(int /*index*/) override
    {
        for (const auto& [path, entry] : m_cache)
            if (m_active && !entry.file->IsTextured())
                entry.file->CreateTextures();
    }

    void Finish() override {}

private:
    const ResourceMap<CGlimFile>& m_cache;
    bool m_active;
    int m_count = 0;
};

} // namespace

CGlimFileManager::CGlimFileManager(CGraphics& graphics)
    : m_graphics(graphics), m_device(std::make_unique<CGlimDevice>(graphics)),
      m_shapeProvider(std::make_unique<CGlimShapeFromSprite>()),
      m_library(GlimParticles::CreateParticleLibrary(GlimParticles::kGlimVersion,
                                                     GlimParticles::LibraryFlag::EncodedImages |
                                                         GlimParticles::LibraryFlag::ShortVertices))
{
    m_library->Init(*m_device, m_shapeProvider.get());
    graphics.GetFileManager<ManagerLink>().manager = this;
}

CGlimFileManager::~CGlimFileManager()
{
    ResetAllEmitters();
    ReleaseAllTextures();
    if (Of(m_graphics) == this)
        m_graphics.GetFileManager<ManagerLink>().manager = nullptr;
}

CGlimFileManager* CGlimFileManager::Of(CGraphics& graphics)
{
    return graphics.GetFileManager<ManagerLink>().manager;
}

CRefPointer<CGlimFile> CGlimFileManager::LoadFile(std::string_view path, bool defer)
{
    CRefPointer<CGlimFile> file = m_cache.Find(path);
    if (!file)
    {
        CFile source;
        source.OpenOrThrow(path);
        CGlimStream stream(source);
        file = LoadFromStream(path, stream, defer);
    }
    m_cache.Insert(path, file);
    return file;
}

CRefPointer<CGlimFile> CGlimFileManager::LoadFromStream(std::string_view path, GlimParticles::IGlimStream& stream,
                                                        bool defer)
{
    const auto sprites = MakeRef<Graphics::SprResourceHolder>(m_graphics);
    const CGlimShapeFromSprite::ScopedTarget target(*m_shapeProvider, *sprites, defer);
    return MakeRef<CGlimFile>(path, sprites, m_library->LoadFromStream(stream));
}

void CGlimFileManager::Release(const CGlimFile& file)
{
    m_cache.Release(file.GetPath());
}

void CGlimFileManager::SetEmittersMatrix(const CMatrix34& matrix)
{
    for (const auto& [path, entry] : m_cache)
        entry.file->SetEmittersMatrix(matrix);
}

void CGlimFileManager::ResetAllEmitters()
{
    for (const auto& [path, entry] : m_cache)
        entry.file->ResetEmitters();
}

void CGlimFileManager::ReleaseAllTextures()
{
    for (const auto& [path, entry] : m_cache)
        entry.file->ReleaseTextures();
}

CRefPointer<ILoadingTask> CGlimFileManager::CreateTextureTask(LoadingMode mode)
{
    return MakeRef<CTextureTask>(m_cache, mode);
}

} // namespace Particles
