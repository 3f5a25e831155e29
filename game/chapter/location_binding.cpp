#include "game/chapter/location_binding.h"

#include "engine/core/exception.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "sdk/logic/block_properties.h"
#include "sdk/place/place_file.h"
#include "sdk/place/setting_references.h"

#include <optional>

using namespace Engine;
using namespace LogicSDK;

namespace
{

void CheckLocationConnections(const CLogicBlock& block)
{
    constexpr ConnectorFlags kOrders{ConnectorFlag::Activate, ConnectorFlag::Deactivate, ConnectorFlag::MoveToLocation};
    for (const CLogicConnector* connection : block.GetAllIncoming())
    {
        if (!LogicBlock::GetConnectorFlags(*connection).Has(kOrders))
            throw CException(
                "%s - неверные (пустые?) коннекторы к блоку (должны быть ACTIVATE/DEACTIVATE/MOVE_TO_LOCATION",
                block.GetName());
    }
}

/// The two places that a location block may name, read before anything else of the block.
struct LocationPlaces
{
    std::optional<CPlaceObjectNode*> mapEntry;
    std::optional<CRefPointer<CPlaceFile>> background;
};

LocationPlaces ReadPlaces(const CSettings& properties, const PlaceResourceHolder& places)
{
    LocationPlaces read;
    if (properties.Has("MapPlaceObject"))
        read.mapEntry = GetPlaceObjectFromSetting("MapPlaceObject", properties, places);
    if (properties.Has("BgPlaceFile"))
        read.background = GetPlaceFileFromSetting("BgPlaceFile", properties, places);
    return read;
}

void ReadSettings(CLocation& location, const CSettings& properties, const PlaceResourceHolder& places)
{
    LocationSettings& settings = location.settings;
    settings.forcedCrossFadeTime = properties.GetOr("ForceCrossFadeTime", settings.forcedCrossFadeTime);
    settings.simpleCrossFade = properties.GetOr("SimpleCrossFade", settings.simpleCrossFade);
    settings.exitOnEmptyClick = properties.GetOr("ExitOnEmptyClick", settings.exitOnEmptyClick);
    settings.zoomInOnCrossFade = properties.GetOr("ZoomInOnCrossFade", settings.zoomInOnCrossFade);
    if (!properties.GetOr("ZoomInOnCrossFade", false))
        return;

    location.GetPlace().GetDocument().FlagSpritesAndMeshes();
    if (properties.Has("ZoomToObject"))
        settings.zoomPoint = GetPlaceObjectFromSetting("ZoomToObject", properties, places)->GetBounds().Center();
}

} // namespace

void BindLocationBlock(CPartGame& game, CLogicBlock& block)
{
    const CSettings& properties = block.GetProperties();
    const CString& file = properties.Get<PlaceFileRef>("PlaceFile").file;
    CLocation* location = game.GetLogic().FindLocationOfFile(file);
    if (!location)
        throw CException("Location block '%s' names '%s', which is no location of the chapter", block.GetName(), file);

    const PlaceResourceHolder& places = *game.GetResources().placeHolder;
    LocationPlaces named = ReadPlaces(properties, places);
    location->SetLocationBlock(block);
    CheckLocationConnections(block);
    if (named.mapEntry)
        location->settings.mapEntry = *named.mapEntry;
    ReadSettings(*location, properties, places);
    location->active = LogicBlock::GetLocationInitFlags(block).Has(LocationInitFlag::Active);
    if (named.background)
        location->settings.backgroundPlace = std::move(*named.background);
    game.GetLogic().RegisterHandler(block, *location);
}
