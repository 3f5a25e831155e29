#pragma once

#include "engine/core/color.h"
#include "engine/scene/controller.h"

#include <array>
#include <optional>
#include <vector>

namespace Authoring
{

/// A number, a bool, two to four numbers in braces, a vector or a colour.
struct KeyValue
{
    template <class... Numbers>
    requires(sizeof...(Numbers) >= 1 && sizeof...(Numbers) <= 4 && (std::is_arithmetic_v<Numbers> && ...))
        KeyValue(Numbers... numbers)
        : components{static_cast<float>(numbers)...}, count(sizeof...(Numbers))
    {
    }
    KeyValue(const Engine::CVector2& vector) : KeyValue(vector.x, vector.y) {}
    KeyValue(const Engine::CVector3& vector) : KeyValue(vector.x, vector.y, vector.z) {}
    /// Converted to the unit of the property that it is given to.
    KeyValue(const Engine::CColor& color) : KeyValue(color.r, color.g, color.b, color.a) { isColor = true; }

    std::array<float, 4> components;
    int count;
    bool isColor = false;
};

struct TimedValue
{
    double seconds;
    KeyValue value;
};

/// How one property, or one component of it, changes over time. Make one with the functions below.
struct Track
{
    enum class Shape
    {
        Linear,
        Smooth,
        Flowing,
        Steps,
        Noise,
    };

    struct Wobble
    {
        float strength = 0;
        float perSecond = 1;
        std::optional<float> centre;
        float phase = 1000;
        float fadeInSeconds = 0;
    };

    /// Starts over after the last key. Without one of these three the last value holds.
    Track Loop() const { return Beyond(Engine::Scene::OutOfRangeType::OrtCycle); }
    Track PingPong() const { return Beyond(Engine::Scene::OutOfRangeType::OrtPingPong); }
    /// Repeats, each time going on from where it ended: a wheel that keeps turning.
    Track Accumulate() const { return Beyond(Engine::Scene::OutOfRangeType::OrtRelativeRepeat); }
    Track Beyond(Engine::Scene::OutOfRangeType type) const;

    // For noise.

    /// Instead of the value that the object has.
    Track Around(float centre) const;
    /// Noises of one phase move in step; give each its own.
    Track Phase(float phase) const;
    Track FadeIn(float seconds) const;

    Shape shape = Shape::Linear;
    std::vector<TimedValue> keys;
    Engine::Scene::OutOfRangeType afterLastKey = Engine::Scene::OutOfRangeType::OrtConstant;
    Wobble wobble;
};

// A track of a single key takes effect only when the file is loaded.

/// Straight lines between the keys.
Track Linear(std::vector<TimedValue> keys);
/// Bezier curves that come to rest at every key.
Track Smooth(std::vector<TimedValue> keys);
/// Bezier curves that pass through the inner keys without slowing down.
Track Flowing(std::vector<TimedValue> keys);
/// Each value holds until the next key. The only shape for properties that are on or off.
Track Steps(std::vector<TimedValue> keys);
/// Wanders by up to about half the strength to either side, turning about `perSecond` times a second.
Track Noise(float strength, float perSecond = 1);

/// Where a controller made from a track will stand.
struct TrackChannel
{
    /// Which number of the key values it follows.
    int component = 0;
    /// What a colour's channel of 1 is in the property's unit.
    float colorScale = 1;
    /// What the object has now.
    float restingValue = 0;
    bool isSwitch = false;
    double framesPerSecond = 1;
};

/// The float or bool controller for one channel of a track. Throws Engine::CException for a track that does not fit.
Engine::CRefPointer<Engine::Scene::CController> MakeController(const Track& track, const TrackChannel& channel);

} // namespace Authoring
