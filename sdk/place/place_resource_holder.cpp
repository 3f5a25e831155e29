#include "sdk/place/place_resource_holder.h"

#include "engine/graphics/graphics.h"
#include "sdk/place/place_file_manager.h"

using namespace Engine;

PlaceResourceHolder::PlaceResourceHolder(Graphics::CGraphics& graphics)
    : m_manager(&graphics.GetFileManager<PlaceFileManager>())
{
}

PlaceResourceHolder::~PlaceResourceHolder()
{
    for (const auto& file : m_loads)
        m_manager->Release(*file);
}

CRefPointer<CPlaceFile> PlaceResourceHolder::Load(std::string_view path, PlaceLoadMode mode)
{
    const CRefPointer<CPlaceFile> file = m_manager->Load(path, mode);
    if (!Holds(file.Get()))
        m_distinct.push_back(file);
    return m_loads.emplace_back(file);
}

CRefPointer<CPlaceFile> PlaceResourceHolder::GetFile(std::string_view path) const
{
    CRefPointer<CPlaceFile> file = m_manager->Find(path);
    if (!Holds(file.Get()))
        PlaceFileManager::ThrowNotFound(path);
    return file;
}

bool PlaceResourceHolder::Holds(const CPlaceFile* file) const
{
    return std::ranges::any_of(m_distinct, [&](const auto& held) { return held.Get() == file; });
}

CRefPointer<CPlaceFile> LoadPlaceFile(std::string_view path, PlaceResourceHolder& holder, bool deferred)
{
    return holder.Load(path, deferred ? PlaceLoadMode::Deferred : PlaceLoadMode::Immediate);
}
