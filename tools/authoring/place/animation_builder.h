#pragma once

#include "engine/scene/point_list.h"
#include "engine/scene/scene.h"
#include "tools/authoring/place/place_writer.h"
#include "tools/authoring/place/track.h"

namespace Authoring
{

/// The rate of the scenes made here. Their clock never wraps: each track loops by itself, or holds its last value.
constexpr float kFramesPerSecond = 30;

struct TimedPoints
{
    double seconds;
    Engine::Scene::PointList points;
};

/// A handle on one sub-scene of a place; copy it freely while the writer lives. Times are in seconds, and failures are
/// thrown as Engine::CException.
///
///     SubScene(place, "idle", 4)
///         .Animate(lamp, "Opacity", Noise(30, 3).Around(80))
///         .Animate(pendulum, "Angle", Smooth({{0, -12}, {1, 12}}).PingPong())
///         .Animate(cloud, "Position.X", Linear({{0, -200}, {40, 1200}}).Loop());
///     SubScene(place, "open", 1.5)
///         .Interval("creak", 0, 0.5)
///         .Animate(lid, "Position", Smooth({{0.5, {400, 300}}, {1.5, {400, 220}}}))
///         .Animate(lid, "Color", Linear({{0, dim}, {1.5, bright}}))
///         .Animate(map, "Hide", Steps({{0, true}, {1, false}}));
///
/// Properties and their units are those of the classes in engine/scene/objects: "Angle" in degrees; "Position" and
/// "Size" in pixels; "Zoom", "Opacity", "Frame", "SpriteOffset" and "Color" in percent. A component is named after a
/// dot: X, Y, Z, or r, g, b, a for colours. The other components keep the values that the object has at that moment,
/// so place an object before animating it.
///
/// An object has one set of controllers and so belongs to one sub-scene. To move it in two ways, use intervals, or
/// animate its transform parent in the other sub-scene. Loading poses every sub-scene at time 0.
class SubSceneBuilder
{
public:
    explicit SubSceneBuilder(Engine::Scene::CSubScene& subScene) : m_subScene(&subScene) {}

    Engine::Scene::CSubScene& Get() const { return *m_subScene; }

    SubSceneBuilder Interval(std::string_view name, double startSeconds, double endSeconds) const;
    SubSceneBuilder Enabled(bool enabled) const;

    /// The animated face of an object, which joins this sub-scene at first use. Children are numbered in that order.
    Engine::Scene::CAnimatable& Add(PlaceSDK::CPlaceObject& object) const;
    /// The same for a modifier; its mesh joins too.
    Engine::Scene::CAnimatable& Add(PlaceSDK::CPlaceBaseMeshModifier& modifier) const;

    /// `target` is an object, a builder of one, or a modifier.
    template <class Target>
    SubSceneBuilder Animate(Target&& target, std::string_view property, const Track& track) const
    {
        return AnimateFace(Add(target), property, track);
    }
    /// For an animated face that is reached some other way, such as that of a morph target.
    SubSceneBuilder AnimateFace(Engine::Scene::CAnimatable& face, std::string_view property, const Track& track) const;
    /// Keys for the "Points" of a wrap modifier.
    SubSceneBuilder AnimatePoints(PlaceSDK::CPlaceBaseMeshModifier& modifier, const std::vector<TimedPoints>& keys,
                                  Engine::Scene::OutOfRangeType afterLastKey = {}) const;
    /// Lets the very controller that animates a property of `leader` animate that of `follower` too.
    SubSceneBuilder Share(PlaceSDK::CPlaceObject& leader, PlaceSDK::CPlaceObject& follower,
                          std::string_view property) const;

private:
    double GetRate() const;

    Engine::Scene::CSubScene* m_subScene;
};

/// The sub-scene of that name, appended at first use. The game takes the duration of an animation from its length.
SubSceneBuilder SubScene(CPlaceWriter& place, std::string_view name, double lengthSeconds);

} // namespace Authoring
