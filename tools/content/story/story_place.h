#pragma once

#include "engine/reflection/property_values.h"
#include "tools/content/job.h"

namespace Content
{

/// What a story needs to know of a place: where its named objects lie, and which scenes it has.
struct StoryPlace
{
    struct Object
    {
        Engine::PlaceObjectRef reference;
        bool hidden = false;
        bool emitter = false;
    };

    /// The stem is the source's name without its extension: "place/chapter3/map".
    StoryPlace(const Sources& sources, const std::string& stem);

    /// The first of that name, or null. A name may begin with its layer and groups: "names/hall".
    const Object* Find(std::string_view name) const;

    std::string file;
    std::vector<Object> objects;
    std::set<std::string, std::less<>> scenes;

private:
    void Collect(const Element& container, const Engine::PlaceObjectRef& owner);
};

} // namespace Content
