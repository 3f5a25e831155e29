#include "tools/content/animation.h"

#include "tools/authoring/place/animation_builder.h"
#include "tools/content/place_compiler.h"

using namespace Authoring;
using Engine::Scene::OutOfRangeType;

namespace Content
{
namespace
{

/// An offset from where the object was placed, so that no position is written twice.
constexpr std::string_view kMove = "Move";
constexpr std::string_view kModifier = "Modifier.";

constexpr std::pair<std::string_view, Track::Shape> kCurves[] = {
    {"smooth", Track::Shape::Smooth},
    {"linear", Track::Shape::Linear},
    {"flowing", Track::Shape::Flowing},
    {"steps", Track::Shape::Steps},
};

constexpr std::pair<std::string_view, OutOfRangeType> kRepeats[] = {
    {"hold", OutOfRangeType::OrtConstant},
    {"loop", OutOfRangeType::OrtCycle},
    {"swing", OutOfRangeType::OrtPingPong},
    {"onward", OutOfRangeType::OrtRelativeRepeat},
};

/// The first choice is the default.
template <class Choices>
auto Choose(const Choices& choices, const Element& element, std::string_view attribute)
{
    const std::string word = element.Text(attribute, choices[0].first);
    for (const auto& [name, value] : choices)
        if (name == word)
            return value;
    element.Fail("'%s' is no choice for '%s'", word, attribute);
}

KeyValue ReadValue(std::string_view text, const Element& where)
{
    if (text.starts_with('#'))
        return Engine::CColor::FromRGBA(where.ToColor(text));

    KeyValue value(0);
    const std::vector<float> numbers = where.ToNumbers(text);
    if (numbers.size() > value.components.size())
        where.Fail("'%s' has too many numbers", text);
    std::ranges::copy(numbers, value.components.begin());
    value.count = static_cast<int>(numbers.size());
    return value;
}

/// keys="0:100 1.5:40", the time first; a value of several numbers has commas.
Track ReadTrack(const Element& animate)
{
    if (animate.Has("noise"))
    {
        const std::vector<float> noise = animate.Numbers("noise", 2);
        return Noise(noise[0], noise[1]).Phase(animate.Number("phase", 0.0f));
    }

    Track track{.shape = Choose(kCurves, animate, "curve"), .afterLastKey = Choose(kRepeats, animate, "then")};
    for (const std::string& key : Split(animate.Text("keys"), " "))
    {
        const std::vector<std::string> halves = Split(key, ":");
        if (halves.size() != 2)
            animate.Fail("the key '%s' is not of the form time:value", key);
        track.keys.push_back({animate.ToNumber(halves[0]), ReadValue(halves[1], animate)});
    }
    return track;
}

void Animate(CPlaceWriter& place, const SubSceneBuilder& scene, const Element& animate)
{
    PlaceSDK::CPlaceObject& object = FindObject(place, animate.Text("object"), animate);
    std::string property = animate.Text("property");
    Track track = ReadTrack(animate);
    if (property == kMove)
    {
        property = "Position";
        for (TimedValue& key : track.keys)
        {
            key.value.components[0] += object.GetTransform().position.x;
            key.value.components[1] += object.GetTransform().position.y;
        }
    }

    try
    {
        auto* mesh = dynamic_cast<PlaceSDK::CPlaceMeshObject*>(&object);
        if (mesh && property.starts_with(kModifier))
            scene.Animate(*mesh->GetModifiers().front(), property.substr(kModifier.size()), track);
        else
            scene.Animate(object, property, track);
    }
    catch (const Engine::CException& error)
    {
        animate.Fail("%s", error.GetMessage());
    }
}

} // namespace

void AddScenes(CPlaceWriter& place, const Element& root)
{
    for (const Element& source : root.children)
    {
        if (source.tag != "d:scene")
            continue;
        const SubSceneBuilder scene = SubScene(place, source.Text("id"), source.Number("seconds"));
        for (const Element& child : source.children)
        {
            if (child.tag == "d:interval")
                scene.Interval(child.Text("id"), child.Number("from"), child.Number("to"));
            else
                Animate(place, scene, child);
        }
    }
}

} // namespace Content
