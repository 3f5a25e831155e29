#include "sdk/place/setting_references.h"

#include "engine/core/exception.h"
#include "engine/scene/scene.h"

using namespace Engine;

CRefPointer<CPlaceFile> GetPlaceFileFromSetting(std::string_view name, const CSettings& settings,
                                                const PlaceResourceHolder& holder)
{
    return holder.GetFile(settings.Get<PlaceFileRef>(name).file);
}

CPlaceLayerNode& GetPlaceLayerFromSetting(std::string_view name, const CSettings& settings,
                                          const PlaceResourceHolder& holder)
{
    const auto& reference = settings.Get<PlaceLayerRef>(name);
    return holder.GetFile(reference.file)->GetLayer(reference.layer);
}

CPlaceObjectNode* GetPlaceObjectFromSetting(std::string_view name, const CSettings& settings,
                                            const PlaceResourceHolder& holder, const PlaceObjectLookup& lookup)
{
    const auto& reference = settings.Get<PlaceObjectRef>(name);
    const CRefPointer<CPlaceFile> file = holder.GetFile(reference.file);
    const std::string_view layerName = lookup.layer.value_or(reference.layer.AsView());
    const CPlaceLayerNode* layer = lookup.findLayer ? file->FindLayer(layerName) : &file->GetLayer(layerName);
    if (!layer)
        return nullptr;
    if (reference.path.empty())
        throw CException("Setting '%s' names no object in place layer '%s' in place file '%s'", name, layerName,
                         file->GetName());

    const CString& topName = reference.path.front();
    CPlaceObjectNode* node = lookup.findObject ? layer->FindObject(topName) : &layer->GetObject(topName);
    for (auto child = reference.path.begin() + 1; node && child != reference.path.end(); ++child)
        node = lookup.findObject ? node->FindChild(*child) : &FindPlaceGroupChild(*node, *child);
    return node;
}

SceneIntervalRecord CreateSceneIntervalFromSetting(std::string_view name, const CSettings& settings,
                                                   const PlaceResourceHolder& holder)
{
    const auto& reference = settings.Get<PlaceSceneIntervalRef>(name);
    return CreateSceneInterval(*holder.GetFile(reference.file), reference.scene, reference.interval);
}

SceneIntervalRecord CreateSceneInterval(CPlaceFile& file, std::string_view subScene, std::string_view interval)
{
    const Scene::CScene& scene = file.GetScene();
    Scene::CSubScene* found = Place::FindScene(scene, subScene);
    if (!found)
        throw CException("Can't find subscene '%s' in place file '%s'", subScene, file.GetName());

    const Scene::SubSceneInterval frames =
        interval.empty() ? Scene::SubSceneInterval{{}, 0, found->GetLength()} : found->GetInterval(interval);
    const double rate = scene.GetTimeValue().rate;
    return {frames.start / rate, frames.end / rate, CRefPointer<CPlaceFile>(&file),
            CRefPointer<Scene::CSubScene>(found), frames.name};
}

namespace Place
{

Scene::CSubScene* FindScene(const Scene::CScene& scene, std::string_view name)
{
    return scene.FindSubScene(name);
}

double GetSceneDuration(const Scene::CScene& scene, const Scene::CSubScene& subScene)
{
    return subScene.GetLength() / scene.GetTimeValue().rate;
}

} // namespace Place
