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

Trophy ReadTrophy(const CXMLAttrList& attributes, const PlaceFileManager& places)
{
    const PlaceObjectName name = ParsePlaceObjectName(attributes.Get("place_object").GetValue());
    const CPlaceLayerNode& layer = places.Find(name.file)->GetLayer(name.layer);

    Trophy trophy;
    trophy.object = &layer.GetObject(name.object).AsSpriteObject();
    trophy.secondObject = FindSecondObject(layer, *trophy.object);
    trophy.id = attributes.GetIntOr("ID", 0);
    trophy.cost = attributes.GetIntOr("cost", 0);
    trophy.title = attributes.GetValueOrEmpty("title");
    trophy.hint = attributes.GetValueOrEmpty("hint");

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
