#include "particles/kit/curve.h"

#include "engine/core/archive.h"
#include "particles/kit/glim_exception.h"

#include <algorithm>
#include <cmath>

namespace GlimParticles
{
namespace
{

constexpr std::size_t kCurveKeyBytes = 28;
constexpr std::size_t kGradientKeyBytes = 20;

template <class Key>
void SerializeKeys(Engine::CArchive& archive, std::vector<Key>& keys, std::size_t keyBytes)
{
    archive.SerializeVector<CGlimException>(keys, keyBytes);
    if (keys.empty())
        throw CGlimException("Invalid .glim file: a curve has no keys");
}

template <class Key>
struct Span
{
    const Key& from;
    const Key& to;
    float fraction;
};

template <class Key>
Span<Key> FindSpan(const std::vector<Key>& keys, float time)
{
    if (keys.size() == 1 || !(time > keys.front().time))
        return {keys.front(), keys.front(), 0};
    if (!(time < keys.back().time))
        return {keys.back(), keys.back(), 0};
    const auto to = std::find_if(keys.begin() + 1, keys.end(), [&](const Key& key) { return time <= key.time; });
    const Key& from = *(to - 1);
    return {from, *to, (time - from.time) / (to->time - from.time)};
}

float Lerp(float from, float to, float fraction)
{
    return from + (to - from) * fraction;
}

} // namespace

void Curve::Key::Serialize(Engine::CArchive& archive)
{
    std::uint32_t editorData[5] = {};
    archive.Serialize(time, value, editorData);
}

void Curve::Serialize(Engine::CArchive& archive)
{
    SerializeKeys(archive, keys, kCurveKeyBytes);
    archive.SerializeBool32(smooth);
}

float Curve::Interpolate(float time) const
{
    const auto [from, to, f] = FindSpan(keys, time);
    return Lerp(from.value, to.value, smooth ? f * f * (3 - 2 * f) : f);
}

void ColorGradient::Key::Serialize(Engine::CArchive& archive)
{
    archive.Serialize(time, color);
}

void ColorGradient::Serialize(Engine::CArchive& archive)
{
    SerializeKeys(archive, keys, kGradientKeyBytes);
    archive.Serialize(repeat);
    archive.SerializeBool32(randomPick);
}

Engine::CColor ColorGradient::operator()(float time) const
{
    const float start = keys.front().time;
    if (repeat > 1 && time > start)
    {
        const float length = keys.back().time - start;
        time = length > 0 ? std::fmod(time * static_cast<float>(repeat), length) + start : start;
    }
    const auto [from, to, f] = FindSpan(keys, time);
    return {Lerp(from.color.r, to.color.r, f), Lerp(from.color.g, to.color.g, f), Lerp(from.color.b, to.color.b, f),
            Lerp(from.color.a, to.color.a, f)};
}

} // namespace GlimParticles
