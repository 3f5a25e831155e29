#pragma once

#include "particles/glim_file.h"

namespace Particles
{

class CGlimFileManager;

/// The particle files of one owner: it keeps them loaded and runs their effects. Drawing is left to the owner.
class CGlimFileLocalManager : public Engine::CReferenced
{
public:
    using FileRef = Engine::CRefPointer<CGlimFile>;

    /// The manager must outlive this object.
    explicit CGlimFileLocalManager(CGlimFileManager& manager) : m_manager(manager) {}
    ~CGlimFileLocalManager() override;

    /// With `deferTextures` the loading loop makes the textures later. Throws when the file cannot be loaded.
    FileRef LoadFileEx(std::string_view path, bool deferTextures);
    FileRef LoadFile(std::string_view path) { return LoadFileEx(path, true); }

    /// The path must be in lower case with forward slashes. Null, or with the safe form an exception, when not loaded.
    FileRef FindGlimFile(std::string_view path) const;
    FileRef FindGlimFileSafe(std::string_view path) const;

    /// One entry per load, repeats included.
    const std::vector<FileRef>& GetFiles() const { return m_loads; }
    FileRef GetFile(int index) const { return m_loads.at(index); }

    void SetEmittersMatrix(const Engine::CMatrix34& matrix);

    /// One frame: the four stages below, in their order.
    void Update(float time, float step);
    void CheckFinished(float time);
    void RemoveFinishedEmitters();
    void MoveEmitters(float time, float step);
    void UpdateEmitterInstances(float time, float step);

private:
    CGlimFileManager& m_manager;
    std::vector<FileRef> m_loads;
    std::vector<FileRef> m_activeFiles;
};

} // namespace Particles
