#pragma once

#include "particles/kit/document.h"

#include <string>

// Effects in seconds, pixels and degrees. Name only what differs from the defaults, in the order of the fields:
//
//     {.name = "found", .layers = {{.shape = "star", .additive = true, .burst = 30, .life = {0.8f, 0.3f}, .speed =
//     120}}}

namespace Authoring
{

/// A value and how far each particle may stray from it, as a fraction: {100, 0.2f} is 80 to 120.
struct Varying
{
    float value;
    float variation;

    Varying(float fixed, float fraction = 0) : value(fixed), variation(fraction) {}
};

/// A constant, or straight lines through {time, value} points.
struct Envelope
{
    std::vector<GlimParticles::Curve::Key> points;

    Envelope(float constant) : points{{0, constant}} {}
    Envelope(std::initializer_list<GlimParticles::Curve::Key> keys) : points(keys) {}
};

struct ParticleEffect;

/// One kind of particle. What is "over life" is a factor by the particle's age, from 0 to 1.
struct ParticleLayer
{
    /// One of the writer's shapes; empty for a plain square.
    std::string shape;
    bool additive = false;

    /// Above 0: that many at the start, and no rate.
    int burst = 0;
    /// Particles per second, by the seconds since the effect's start.
    Envelope rate = 20;
    Varying life = 1;
    /// The particles stay for good, as they are at the start of their life.
    bool endless = false;

    /// Of the picture's longer side.
    Varying size = 16;
    Envelope sizeOverLife = 1;
    /// Spread evenly over the life.
    std::vector<Engine::CColor> colors = {{1, 1, 1, 1}};
    /// Each particle keeps one colour from anywhere between them instead.
    bool randomColor = false;
    float opacity = 1;
    Envelope opacityOverLife = {{0, 1}, {1, 0}};

    Varying speed = 0;
    Envelope speedOverLife = 1;
    /// Pixels per second squared, downwards, for a particle of the plain speed; faster ones fall faster.
    float gravity = 0;
    /// Makes the speed waver; 100 is gentle.
    float turbulence = 0;
    /// Degrees per second around the point of birth, and the share of the way back to it per second.
    Varying orbit = 0;
    float attraction = 0;
    /// 1 carries the particles along when the effect moves.
    float attachment = 0;

    GlimParticles::DirectionMode facing = GlimParticles::DirectionMode::Fixed;
    int angle = 0;
    /// Degrees per second.
    Varying spin = 0;
    bool spinEitherWay = true;

    /// Effects that ride on each particle from its birth, and that start where it dies.
    std::vector<ParticleEffect> trails;
    std::vector<ParticleEffect> onDeath;
};

struct ParticleEffect
{
    std::string name;
    /// Where particles are born, centred on the effect's position.
    GlimParticles::EmitterShape area = GlimParticles::EmitterShape::Point;
    Engine::CVector2 areaSize;
    float areaRotation = 0;
    /// 0 is right and 90 down; from an ellipse, 0 is outwards. The spread is the whole fan.
    float direction = 0;
    float spread = 360;
    /// Pixels per second, added to every particle's motion.
    Engine::CVector2 wind;
    /// How far from its position the effect shows, for places that skip what is off screen.
    float radius = 100;
    std::vector<ParticleLayer> layers;
};

} // namespace Authoring
