#include "game/chapter/quest_object_factory.h"

#include "engine/core/log.h"
#include "engine/reflection/class_descriptor.h"
#include "engine/reflection/property_values.h"
#include "engine/reflection/registry.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "game/common/game_services.h"
#include "game/objects/quest_crystal_object.h"
#include "sdk/logic/logic_block.h"
#include "sdk/place/setting_references.h"

using Engine::CException;
using Engine::CSettings;
using LogicSDK::CLogicBlock;

namespace
{

constexpr std::string_view kPlaceObject = "PlaceObject";

constexpr std::pair<std::string_view, bool QuestObjectSettings::*> kSwitches[] = {
    {"DisableMessages", &QuestObjectSettings::disableMessages},
    {"SkipIfInventoryObjectApplied", &QuestObjectSettings::skipIfInventoryObjectApplied},
    {"AlwaysShowCounter", &QuestObjectSettings::alwaysShowCounter},
    {"DontShowHover", &QuestObjectSettings::dontShowHover},
    {"PickupHintAlways", &QuestObjectSettings::pickupHintAlways},
    {"NoteBook", &QuestObjectSettings::notebook},
    {"DontShowNotebook", &QuestObjectSettings::dontShowNotebook},
    {"ShowNotebookGlim", &QuestObjectSettings::showNotebookGlim},
    {"Person", &QuestObjectSettings::person},
    {"HeroPerson", &QuestObjectSettings::heroPerson},
    {"CrossFadeOnPickup", &QuestObjectSettings::crossFadeOnPickup},
    {"ClassicHiddenObject", &QuestObjectSettings::classicHiddenObject},
};

std::unique_ptr<CQuestObject> CreateQuestObjectByClass(CPartGame& game, const CLogicBlock& block)
{
    namespace Reflection = Engine::Reflection;
    const Engine::CString& name = block.GetProperties().GetString("Class");
    const auto* type = Reflection::CReflectionRegistry::Instance().FindClass(name);
    if (!type)
        throw CException("Unknown class '%s' in object block '%s'", name, block.GetName());
    try
    {
        return std::unique_ptr<CQuestObject>(
            Reflection::CreateInstanceAs<CQuestObject>(*type, Reflection::Arguments(&game)));
    }
    catch (int)
    {
        throw CException("Class '%s' of object block '%s' is no quest object", name, block.GetName());
    }
}

std::unique_ptr<CQuestObject> CreateObject(CPartGame& game, const CLogicBlock& block)
{
    if (block.GetProperties().GetOr("Coin", false))
    {
        game.GetHud().SetUpCoinCounter();
        return std::make_unique<CQuestCrystalObject>(game);
    }
    if (block.GetProperties().Has("Class"))
        return CreateQuestObjectByClass(game, block);
    return std::make_unique<CQuestObject>(game);
}

void FindPictures(QuestObjectSettings& settings, const CSettings& properties, const PlaceResourceHolder& places)
{
    const auto twinIn = [&](std::string_view layer) {
        return GetPlaceObjectFromSetting(kPlaceObject, properties, places,
                                         {.layer = layer, .findLayer = true, .findObject = true});
    };
    settings.pickupTwin = twinIn("pickup");
    settings.highlightTwin = twinIn("stroke");
    if (settings.highlightTwin)
        settings.highlightTwin->SetAlpha(0);

    if (properties.Has("PersonPlaceLayer"))
    {
        settings.personLayer = &GetPlaceLayerFromSetting("PersonPlaceLayer", properties, places);
        settings.personFlip = properties.GetOr("PersonFlip", false);
    }
}

void ReadSettings(QuestObjectSettings& settings, const CPartGame& game, const CLogicBlock& block)
{
    const CSettings& properties = block.GetProperties();
    const auto text = [&](std::string_view name, const Engine::CString& fallback) {
        return properties.Has(name) ? game.GetText(properties.GetString(name)) : fallback;
    };
    for (const auto& [name, field] : kSwitches)
        settings.*field = properties.GetOr(name, settings.*field);
    settings.clickMessage = text("ClickMessage", {});
    settings.displayName = text("NameID", block.GetName());

    settings.hasInventoryPosition = properties.Has("InventoryPosition");
    if (properties.Has("CursorType"))
        settings.cursorType = static_cast<CursorKind>(properties.GetInt("CursorType"));
    else if (settings.hasInventoryPosition)
        settings.cursorType = CursorKind::Take;

    const float strokeTime = game.GetSettings().GetFloat("stroke_fade_time");
    settings.highlightRate = strokeTime > 0 ? 1 / strokeTime : std::numeric_limits<float>::max();
    settings.personFadeTime = game.GetSettings().GetFloat("person_fade_time");
}

/// The standard edition has spell pages of its own.
void ChooseEdition(CQuestObject& object)
{
    const CPlaceObjectNode& node = object.GetPlaceObject();
    if (object.settings.notebook && !object.GetGame().GetApplication().IsCollectorsEdition() &&
        node.GetLayerNode()->GetName() == "spells")
        object.BindPlaceObject(node.GetPlaceFile().GetLayer("spells_non_ce").GetObject(node.GetName()));
}

} // namespace

std::unique_ptr<CQuestObject> MakeQuestObject(CPartGame& game, CLogicBlock& block, bool inChapterDocument)
{
    const CSettings& properties = block.GetProperties();
    if (!properties.Has(kPlaceObject))
        throw CException("'PlaceObject' not specified for object block '%s'", block.GetName());
    const PlaceResourceHolder& places = *game.GetResources().placeHolder;
    CPlaceObjectNode& node = *GetPlaceObjectFromSetting(kPlaceObject, properties, places);
    if (properties.Has("PortalLocation"))
    {
        Engine::CLog::Instance().WriteLine("Свойство PortalLocation найдено в блоке %s", block.GetName());
        return nullptr;
    }

    std::unique_ptr<CQuestObject> object = CreateObject(game, block);
    object->SetBlock(block);
    object->BindPlaceObject(node);
    FindPictures(object->settings, properties, places);
    ReadSettings(object->settings, game, block);
    object->settings.inLocation0 = node.GetPlaceFile().GetName().Find("location0") >= 0;
    object->location = game.GetLocations().GetLocationFromPlaceName(node.GetPlaceFile().GetName());
    ChooseEdition(*object);

    // The objects of a search get their state when it starts.
    if (inChapterDocument)
        game.GetLogic().ApplyObjectInitFlags(block, *object);
    else
        object->enabled = false;
    return object;
}
