#pragma once

#include "engine/scene/sub_scene.h"
#include "sdk/place/place_resource_holder.h"

#include <optional>

// Resolves the references to place content that settings tables hold. The file must have been loaded through the
// holder. A missing setting, one of another type and a reference that leads nowhere throw Engine::CException.

/// A stretch of a sub-scene to play.
struct SceneIntervalRecord
{
    /// Seconds.
    double start = 0;
    double end = 0;
    Engine::CRefPointer<CPlaceFile> file;
    Engine::CRefPointer<Engine::Scene::CSubScene> subScene;
    /// Empty for a whole sub-scene.
    Engine::CString name;

    double GetLength() const { return end - start; }
};

/// How `GetPlaceObjectFromSetting` follows a reference.
struct PlaceObjectLookup
{
    /// Looks in this layer instead of the one that the reference names.
    std::optional<std::string_view> layer{};
    /// Gives null instead of throwing when the layer is missing...
    bool findLayer = false;
    /// ...or the object.
    bool findObject = false;
};

Engine::CRefPointer<CPlaceFile> GetPlaceFileFromSetting(std::string_view name, const Engine::CSettings& settings,
                                                        const PlaceResourceHolder& holder);
CPlaceLayerNode& GetPlaceLayerFromSetting(std::string_view name, const Engine::CSettings& settings,
                                          const PlaceResourceHolder& holder);
/// Null only in the find modes of `lookup`.
CPlaceObjectNode* GetPlaceObjectFromSetting(std::string_view name, const Engine::CSettings& settings,
                                            const PlaceResourceHolder& holder, const PlaceObjectLookup& lookup = {});
SceneIntervalRecord CreateSceneIntervalFromSetting(std::string_view name, const Engine::CSettings& settings,
                                                   const PlaceResourceHolder& holder);

/// The named interval of a sub-scene, or the whole sub-scene for an empty interval name.
SceneIntervalRecord CreateSceneInterval(CPlaceFile& file, std::string_view subScene, std::string_view interval = {});

namespace Place
{

/// The first sub-scene of exactly that name, or null.
Engine::Scene::CSubScene* FindScene(const Engine::Scene::CScene& scene, std::string_view name);
/// Seconds.
double GetSceneDuration(const Engine::Scene::CScene& scene, const Engine::Scene::CSubScene& subScene);

} // namespace Place
