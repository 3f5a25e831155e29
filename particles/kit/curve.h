#pragma once

#include "engine/core/color.h"

#include <vector>

namespace GlimParticles
{

/// A value over time, level before its first key and after its last. It always has a key.
struct Curve
{
    struct Key
    {
        float time = 0;
        float value = 0;

        void Serialize(Engine::CArchive& archive);
        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys;
    /// Eases in and out of every key.
    bool smooth = false;

    Curve(float constant = 0) : keys{{0, constant}} {}
    Curve(std::vector<Key> sortedKeys, bool isSmooth) : keys(std::move(sortedKeys)), smooth(isSmooth) {}

    float operator()(float time) const { return keys.size() == 1 ? keys[0].value : Interpolate(time); }
    void Serialize(Engine::CArchive& archive);
    bool operator==(const Curve&) const = default;

private:
    float Interpolate(float time) const;
};

/// A colour over a particle's life, from 0 to 1. It always has a key.
struct ColorGradient
{
    struct Key
    {
        float time = 0;
        Engine::CColor color{1, 1, 1, 1};

        void Serialize(Engine::CArchive& archive);
    };

    std::vector<Key> keys{Key{}};
    /// How often it runs within one life; 0 is once too.
    std::int32_t repeat = 0;
    /// A particle keeps the colour of one random point instead of following the gradient.
    bool randomPick = false;

    Engine::CColor operator()(float time) const;
    void Serialize(Engine::CArchive& archive);
};

} // namespace GlimParticles
