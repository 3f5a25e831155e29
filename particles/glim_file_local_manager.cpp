#include "particles/glim_file_local_manager.h"

#include "engine/core/exception.h"
#include "particles/glim_file_manager.h"

#include <algorithm>

namespace Particles
{

CGlimFileLocalManager::~CGlimFileLocalManager()
{
    for (const FileRef& file : m_loads)
        m_manager.Release(*file);
}

CGlimFileLocalManager::FileRef CGlimFileLocalManager::LoadFileEx(std::string_view path, bool deferTextures)
{
    FileRef file = m_manager.LoadFile(path, deferTextures);
    if (std::ranges::find(m_loads, file) == m_loads.end())
        m_activeFiles.push_back(file);
    m_loads.push_back(file);
    if (!deferTextures)
        file->CreateTextures();
    return file;
}

CGlimFileLocalManager::FileRef CGlimFileLocalManager::FindGlimFile(std::string_view path) const
{
    const auto found = std::ranges::find_if(m_loads, [&](const FileRef& file) { return file->GetPath() == path; });
    return found == m_loads.end() ? nullptr : *found;
}

CGlimFileLocalManager::FileRef CGlimFileLocalManager::FindGlimFileSafe(std::string_view path) const
{
    FileRef file = FindGlimFile(path);
    if (!file)
        throw Engine::CException("Particles::CGlimFileLocalManager::FindGlimFileSafe(...) : Can't find glim file '%s'",
                                 path);
    return file;
}

void CGlimFileLocalManager::SetEmittersMatrix(const Engine::CMatrix34& matrix)
{
    for (const FileRef& file : m_activeFiles)
        file->SetEmittersMatrix(matrix);
}

void CGlimFileLocalManager::Update(float time, float step)
{
    CheckFinished(time);
    RemoveFinishedEmitters();
    MoveEmitters(time, step);
    UpdateEmitterInstances(time, step);
}

void CGlimFileLocalManager::CheckFinished(float time)
{
    for (const FileRef& file : m_activeFiles)
        file->CheckFinished(time);
}

void CGlimFileLocalManager::RemoveFinishedEmitters()
{
    for (const FileRef& file : m_activeFiles)
        file->RemoveFinishedEmitters();
}

void CGlimFileLocalManager::MoveEmitters(float time, float step)
{
    for (const FileRef& file : m_activeFiles)
        file->MoveEmitters(time, step);
}

void CGlimFileLocalManager::UpdateEmitterInstances(float time, float step)
{
    for (const FileRef& file : m_activeFiles)
        file->UpdateEmitters(time, step);
}

} // namespace Particles
