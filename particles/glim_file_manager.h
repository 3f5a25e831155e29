#pragma once

#include "engine/core/loading_task.h"
#include "engine/core/resource_map.h"
#include "particles/glim_file.h"

namespace Engine::Graphics
{
class CGraphics;
}

namespace Particles
{

class CGlimDevice;
class CGlimShapeFromSprite;

/// The application's particle library and its cache of files. Owners load through a `CGlimFileLocalManager`.
/// Make it once the graphics device exists; destroy it after all local managers and before the device.
class CGlimFileManager
{
public:
    explicit CGlimFileManager(Engine::Graphics::CGraphics& graphics);
    ~CGlimFileManager();

    /// The manager that was made on this graphics object, or null.
    static CGlimFileManager* Of(Engine::Graphics::CGraphics& graphics);

    /// Counts one more use of the file, reading it if need be. With `defer`, the textures of the sprite files that it
    /// refers to are left to the loading loop.
    Engine::CRefPointer<CGlimFile> LoadFile(std::string_view path, bool defer);
    /// Bypasses the cache.
    Engine::CRefPointer<CGlimFile> LoadFromStream(std::string_view path, GlimParticles::IGlimStream& stream,
                                                  bool defer);
    /// Gives one use back.
    void Release(const CGlimFile& file);

    const Engine::ResourceMap<CGlimFile>& GetCache() const { return m_cache; }

    /// Puts every running effect of the application under one drawing transform.
    void SetEmittersMatrix(const Engine::CMatrix34& matrix);
    /// Starts every running effect of the application over; due when the device is reset and at shut-down.
    void ResetAllEmitters();
    /// Due before the device objects are restored; the texture task makes the textures again.
    void ReleaseAllTextures();
    /// The task that gives textures to the cached files that have none. No particle file is resident.
    Engine::CRefPointer<Engine::ILoadingTask> CreateTextureTask(Engine::LoadingMode mode);

private:
    Engine::Graphics::CGraphics& m_graphics;
    std::unique_ptr<CGlimDevice> m_device;
    std::unique_ptr<CGlimShapeFromSprite> m_shapeProvider;
    std::unique_ptr<GlimParticles::IGlimParticleLibrary> m_library;
    Engine::ResourceMap<CGlimFile> m_cache;
};

} // namespace Particles
