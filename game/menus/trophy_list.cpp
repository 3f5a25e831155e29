#include "game/menus/trophy_list.h"

#include "engine/core/exception.h"
#include "engine/core/xml_file.h"
#include "game/common/place_object_name.h"
#include "sdk/place/place_file_manager.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;

namespace
{

constexpr float kOutlineTolerance = 2.0f;
constexpr std::string_view kPlaceObject = "place_object";

/// The first child of a group that directly follows the object, or null.
CPlaceObjectNode* FindSecondObject(const CPlaceLayerNode& layer, const CPlaceObjectNode& object)
{
    auto objects = layer.GetObjectIterator();
    while (objects.Next() && objects.GetCurrent().GetNode() != &object)
    {
    }
    if (!objects.Next())
        return nullptr;
    const CPlaceObjectNode& next = *objects.GetCurrent().GetNode();
    return next.IsGroup() && next.GetChildren().GetCount() > 0 ? &*next.GetChildren().begin() : nullptr;
}

void PlaceTrophy(Trophy& trophy, std::string_view path, const PlaceFileManager& places)
{
    const PlaceObjectName name = ParsePlaceObjectName(path);
    const CPlaceLayerNode& layer = places.Find(name.file)->GetLayer(name.layer);
    trophy.object = &layer.GetObject(name.object).AsSpriteObject();
    trophy.secondObject = FindSecondObject(layer, *trophy.object);
}

Trophy ReadTrophy(const CXMLAttrList& attributes, const PlaceFileManager& places)
{
    // Taken in the element's order, so that of two faults the first one written is reported.
    Trophy trophy;
    for (const CXMLAttr& attribute : attributes)
    {
        const CString& key = attribute.GetName();
        if (key == kPlaceObject)
            PlaceTrophy(trophy, attribute.GetValue(), places);
        else if (key == "ID")
            trophy.id = attribute.GetIntValue();
        else if (key == "cost")
            trophy.cost = attribute.GetIntValue();
        else if (key == "title")
            trophy.title = attribute.GetValue();
        else if (key == "hint")
            trophy.hint = attribute.GetValue();
    }
    // The room draws and hits every trophy through its object. The lookup throws, naming the attribute.
    if (!trophy.object)
        static_cast<void>(attributes.Find(kPlaceObject));

    trophy.bounds = trophy.object->GetWorldBounds();
    trophy.outline = trophy.object->GetWorldSpline().Flatten(kOutlineTolerance);
    for (const CVector3& point : trophy.outline)
        trophy.bounds.Include(point.XY());
    return trophy;
}

} // namespace

CTrophyList LoadTrophies(std::string_view path, const PlaceFileManager& places)
{
    CXMLFile file;
    CTrophyList trophies;
    for (const CXMLNode* element : file.Load(path).FindChildren("trophy"))
        trophies.push_back(ReadTrophy(element->GetAttributes(), places));
    return trophies;
}
