#include "game/chapter/logic_scenes.h"

#include "engine/reflection/property_values.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "game/common/scene_player.h"
#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_connector.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_resource_holder.h"
#include "sdk/place/setting_references.h"

using namespace Engine;

namespace
{

constexpr char kScene[] = "Scene";
constexpr float kDefaultFadeOutTime = 0.5f;

struct SceneSetting
{
    CRefPointer<CPlaceFile> place;
    CString name;
};

std::optional<SceneSetting> ReadSceneSetting(const CPartGame& game, const CSettings& properties, std::string_view key)
{
    if (!properties.Has(key))
        return std::nullopt;
    const auto& reference = properties.Get<PlaceSceneIntervalRef>(key);
    return SceneSetting{game.GetResources().placeHolder->GetFile(reference.file), reference.scene};
}

SceneOptions ReadSceneOptions(const CSettings& properties, const SceneIntervalRecord& interval)
{
    const bool blocking = properties.GetOr("HideInventoryObject", false);
    SceneOptions options{.mode = properties.GetOr("SceneEndless", false) ? SceneMode::Endless : SceneMode::Once,
                         .forward = properties.GetOr("ScenePlayForward", true),
                         .counted = blocking,
                         .blocking = blocking,
                         .fadeTime = properties.GetOr("SceneFadeTime", 0.0f),
                         .interval = &interval};
    if (properties.Has("SceneLimitTime"))
        options.timeLimit = properties.GetFloat("SceneLimitTime");
    return options;
}

SceneIntervalRecord ReadInterval(const CPartGame& game, const CSettings& properties)
{
    return CreateSceneIntervalFromSetting(kScene, properties, *game.GetResources().placeHolder);
}

} // namespace

void RunSceneEndActions(const CPartGame& game, const CSettings& properties)
{
    std::vector<CScenePlayer*> players;
    if (const CLocation* current = game.GetCurrentLocation())
        players.push_back(&current->GetScenePlayer());
    players.push_back(&game.GetScenePlayer());

    if (const auto scene = ReadSceneSetting(game, properties, "UpdateSceneToEnd"))
    {
        for (CScenePlayer* player : players)
            player->StopScene(scene->name, *scene->place);
    }
    if (const auto scene = ReadSceneSetting(game, properties, "FadeSceneToEnd"))
    {
        const float seconds = properties.GetOr("FadeSceneToEndTime", kDefaultFadeOutTime);
        for (CScenePlayer* player : players)
            player->FadeOutScene(scene->name, *scene->place, seconds);
    }
}

void StartActionScene(const CPartGame& game, const LogicSDK::CLogicBlock& action)
{
    const CSettings& properties = action.GetProperties();
    const auto scene = ReadSceneSetting(game, properties, kScene);
    CLocation* location = scene ? game.GetLocations().FindLocationByPlace(scene->place.Get()) : nullptr;
    if (!location)
        return;

    RunSceneEndActions(game, properties);
    const SceneIntervalRecord interval = ReadInterval(game, properties);
    SceneOptions options = ReadSceneOptions(properties, interval);
    options.counted = options.counted || !properties.GetOr("SceneDontBlockOtherScenes", true);
    location->PlayScene(scene->name, options);
}

void StartConnectionScene(const CPartGame& game, const LogicSDK::CLogicConnector& connection, double time)
{
    const CSettings& properties = connection.GetProperties();
    const auto scene = ReadSceneSetting(game, properties, kScene);
    if (!scene)
        return;

    RunSceneEndActions(game, properties);
    const SceneIntervalRecord interval = ReadInterval(game, properties);
    SceneOptions options = ReadSceneOptions(properties, interval);
    if (CLocation* location = game.GetLocations().FindLocationByPlace(scene->place.Get()))
        return location->PlayScene(scene->name, options);

    options.counted = true;
    options.blocking = false;
    game.GetScenePlayer().PlaySceneByName(*scene->place, scene->name, time, options);
}
