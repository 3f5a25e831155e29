#pragma once

#include "tools/authoring/place/place_writer.h"
#include "tools/content/job.h"
#include "tools/content/sprite_sheet.h"

namespace Content
{

/// Turns one SVG scene into a place file and the sprite file that holds its art.
class PlaceCompiler
{
public:
    /// The stem is the place's name without its extension: "place/chapter3/map".
    PlaceCompiler(const Document& document, std::string stem);

    Products Compile();

private:
    using Object = PlaceSDK::CPlaceObject;

    /// A layer, a group or an object of the scene, with its art already painted.
    struct Item
    {
        Element element;
        /// What the layers and groups around it translate it by.
        Engine::CVector2 offset;
        /// These three only for a painted object.
        std::string spriteName;
        Engine::CRect box;
        std::vector<Engine::CVector2> hull;
        std::vector<Item> children;
    };

    Item PaintContainer(const Element& container, Engine::CVector2 offset);
    Item PaintObject(Element element, Engine::CVector2 offset);

    std::vector<uint8_t> WritePlace(const std::vector<Item>& layers) const;
    Object& AddObject(Authoring::CPlaceWriter& place, Authoring::ObjectList list, const Item& item) const;
    Object& CreateObject(Authoring::CPlaceWriter& place, Authoring::ObjectList list, const Item& item) const;
    Object& CreateGroup(Authoring::CPlaceWriter& place, Authoring::ObjectList list, const Item& item) const;
    std::string SpriteFileName() const { return "spr/" + m_stem + ".spr"; }

    const Document& m_document;
    std::string m_stem;
    SpriteSheet m_sheet;
};

/// The object that "name", "layer/name" or "layer/group/name" means; any leading names may be left out.
PlaceSDK::CPlaceObject& FindObject(Authoring::CPlaceWriter& place, std::string_view path, const Element& user);

} // namespace Content
