#include "tools/authoring/place/track.h"

#include "engine/scene/bezier_float_ctrl.h"
#include "engine/scene/noise_float_control.h"

namespace Authoring
{

using namespace Engine;
using namespace Engine::Scene;

namespace
{

Track MakeTrack(Track::Shape shape, std::vector<TimedValue> keys)
{
    Track track;
    track.shape = shape;
    track.keys = std::move(keys);
    return track;
}

template <class Table>
CRefPointer<Table> MakeTable(const Track& track, const TrackChannel& channel)
{
    if (track.keys.empty())
        throw CException("A track needs at least one key");
    CRefPointer<Table> table = MakeRef<Table>();
    table->DeleteKeys(DeleteMode::All);
    for (const auto& [seconds, value] : track.keys)
    {
        std::remove_pointer_t<decltype(table->GetKey(0))> key;
        key.time = seconds * channel.framesPerSecond;
        key.value = value.components[channel.component] * (value.isColor ? channel.colorScale : 1.0f);
        table->AddKey(key);
    }
    table->SetOutOfRangeType(track.afterLastKey, RangeSide::After);
    return table;
}

/// Gives every inner key the slope of the line between its neighbours.
void LetFlow(CBezierFloatCtrl& curve)
{
    const std::vector<BezierKey>& keys = curve.GetKeys();
    for (int i = 1; i + 1 < curve.GetKeyCount(); ++i)
    {
        const double span = keys[i + 1].time - keys[i - 1].time;
        const double slope = span > 0 ? (keys[i + 1].value - keys[i - 1].value) / span : 0;
        const auto towards = [&](const BezierKey& neighbour) {
            const double reach = (neighbour.time - keys[i].time) / 3;
            return BezierHandle{keys[i].time + reach, static_cast<float>(keys[i].value + slope * reach)};
        };
        curve.SetKeyHandles(i, {towards(keys[i - 1]), towards(keys[i + 1])});
    }
}

CRefPointer<CController> MakeNoise(const Track::Wobble& wobble, const TrackChannel& channel)
{
    // So that the components of a vector do not all move along one line.
    constexpr float kPhasePerComponent = 101;

    const auto noise = MakeRef<CNoiseFloatControl>();
    noise->SetSettings({.phase = wobble.phase + kPhasePerComponent * static_cast<float>(channel.component),
                        .frequency = static_cast<float>(wobble.perSecond / channel.framesPerSecond),
                        .strength = wobble.strength,
                        .fadeIn = static_cast<float>(wobble.fadeInSeconds * channel.framesPerSecond),
                        .offset = wobble.centre.value_or(channel.restingValue)});
    return noise;
}

} // namespace

Track Track::Beyond(OutOfRangeType type) const
{
    Track changed = *this;
    changed.afterLastKey = type;
    return changed;
}

Track Track::Around(float centre) const
{
    Track changed = *this;
    changed.wobble.centre = centre;
    return changed;
}

Track Track::Phase(float phase) const
{
    Track changed = *this;
    changed.wobble.phase = phase;
    return changed;
}

Track Track::FadeIn(float seconds) const
{
    Track changed = *this;
    changed.wobble.fadeInSeconds = seconds;
    return changed;
}

Track Linear(std::vector<TimedValue> keys)
{
    return MakeTrack(Track::Shape::Linear, std::move(keys));
}

Track Smooth(std::vector<TimedValue> keys)
{
    return MakeTrack(Track::Shape::Smooth, std::move(keys));
}

Track Flowing(std::vector<TimedValue> keys)
{
    return MakeTrack(Track::Shape::Flowing, std::move(keys));
}

Track Steps(std::vector<TimedValue> keys)
{
    return MakeTrack(Track::Shape::Steps, std::move(keys));
}

Track Noise(float strength, float perSecond)
{
    Track track = MakeTrack(Track::Shape::Noise, {});
    track.wobble.strength = strength;
    track.wobble.perSecond = perSecond;
    return track;
}

CRefPointer<CController> MakeController(const Track& track, const TrackChannel& channel)
{
    if (channel.isSwitch)
    {
        if (track.shape != Track::Shape::Steps)
            throw CException("A property that is on or off takes only steps");
        return MakeTable<CStepBoolCtrl>(track, channel);
    }
    if (track.shape == Track::Shape::Noise)
        return MakeNoise(track.wobble, channel);
    if (track.shape == Track::Shape::Linear)
        return MakeTable<CLinearFloatCtrl>(track, channel);
    if (track.shape == Track::Shape::Steps)
        return MakeTable<CStepFloatCtrl>(track, channel);

    const auto curve = MakeTable<CBezierFloatCtrl>(track, channel);
    if (track.shape == Track::Shape::Flowing)
        LetFlow(*curve);
    return curve;
}

} // namespace Authoring
