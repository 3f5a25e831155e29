#include "tools/content/story/story_place.h"

namespace Content
{

StoryPlace::StoryPlace(const Sources& sources, const std::string& stem) : file(stem + ".place")
{
    const auto document = sources.Open(stem + ".svg");
    for (const Element& element : document->root.children)
    {
        const std::string name = element.Text("id", "");
        // These two layers hold the twins of other objects, under the same names.
        if (element.tag == "g" && name != "pickup" && name != "stroke")
            Collect(element, {file, name, {}});
        else if (element.tag == "d:scene")
            scenes.insert(name);
    }
}

void StoryPlace::Collect(const Element& container, const Engine::PlaceObjectRef& owner)
{
    for (const Element& element : container.children)
    {
        if (!element.Has("id"))
            continue;
        Engine::PlaceObjectRef reference = owner;
        reference.path.emplace_back(element.Text("id"));
        objects.push_back({reference, element.Flag("d:hidden"), element.tag == "d:emitter"});
        if (element.Has("d:group"))
            Collect(element, reference);
    }
}

const StoryPlace::Object* StoryPlace::Find(std::string_view name) const
{
    const std::string ending = '/' + std::string(name);
    for (const Object& object : objects)
    {
        Engine::CString path = "/" + object.reference.layer;
        for (const Engine::CString& step : object.reference.path)
            path += "/" + step;
        if (path.AsView().ends_with(ending))
            return &object;
    }
    return nullptr;
}

} // namespace Content
