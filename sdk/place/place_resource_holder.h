#pragma once

#include "sdk/place/place_file.h"

class PlaceFileManager;

/// Keeps the place files loaded through it in the cache until it goes.
class PlaceResourceHolder final : public Engine::CReferenced
{
public:
    explicit PlaceResourceHolder(Engine::Graphics::CGraphics& graphics);
    ~PlaceResourceHolder() override;

    /// Throws Engine::CException, and then holds nothing new.
    Engine::CRefPointer<CPlaceFile> Load(std::string_view path, PlaceLoadMode mode = PlaceLoadMode::Immediate);
    /// A file that was loaded through this holder; logs and throws Engine::CException for any other.
    Engine::CRefPointer<CPlaceFile> GetFile(std::string_view path) const;
    /// Each file once, in the order of its first load.
    const std::vector<Engine::CRefPointer<CPlaceFile>>& GetFiles() const { return m_distinct; }

private:
    bool Holds(const CPlaceFile* file) const;

    Engine::CRefPointer<PlaceFileManager> m_manager;
    std::vector<Engine::CRefPointer<CPlaceFile>> m_loads;
    std::vector<Engine::CRefPointer<CPlaceFile>> m_distinct;
};

Engine::CRefPointer<CPlaceFile> LoadPlaceFile(std::string_view path, PlaceResourceHolder& holder, bool deferred);
