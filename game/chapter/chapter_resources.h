#pragma once

#include "engine/core/referenced.h"
#include "engine/core/string.h"
#include "game/chapter/fwd.h"

#include <vector>

/// The files that a chapter keeps loaded from its start to its end. Optional ones are null when absent.
struct ChapterResources
{
    using SpritesRef = Engine::CRefPointer<Engine::Graphics::CSprFile>;
    using PlaceRef = Engine::CRefPointer<CPlaceFile>;
    using ParticlesRef = Engine::CRefPointer<Particles::CGlimFile>;
    using FontRef = Engine::CRefPointer<Engine::Graphics::CFont>;
    using SoundsRef = Engine::CRefPointer<Engine::Sound::CSoundPart>;

    /// Every sprite library and place file of the chapter is loaded through these.
    Engine::CRefPointer<Engine::Graphics::SprResourceHolder> spriteHolder;
    Engine::CRefPointer<PlaceResourceHolder> placeHolder;

    /// The parts "game" and "chapterN" of the sample bank.
    SoundsRef gameSounds;
    SoundsRef chapterSounds;

    struct
    {
        SpritesRef fonts;
        SpritesRef game;
        SpritesRef items;
        SpritesRef common;
        SpritesRef notebook;
        /// The plate on which a solved lock is praised, as a mini-game's frame praises its win.
        SpritesRef minigame;
        /// Collector's edition only.
        SpritesRef guide;
    } sprites;

    /// The names of the libraries that stay in memory when a location is left in low-memory mode.
    std::vector<Engine::CString> itemSprites;

    struct
    {
        /// Optional.
        PlaceRef loading;
        PlaceRef game;
        PlaceRef common;
        PlaceRef options;
        /// Optional.
        PlaceRef animations;
        PlaceRef map;
        PlaceRef notebook;
        /// Collector's edition only.
        PlaceRef guide;
        PlaceRef characterFront;
    } places;

    /// Runs on the logic clock; objects load their own particle files through it.
    Engine::CRefPointer<Particles::CGlimFileLocalManager> logicParticles;
    /// Runs on the interface clock and holds the files below.
    Engine::CRefPointer<Particles::CGlimFileLocalManager> interfaceParticles;

    struct
    {
        ParticlesRef chapterObjects;
        ParticlesRef objects;
        /// Drawn in the location's view.
        ParticlesRef location;
        /// Drawn in screen coordinates.
        ParticlesRef screen;
        ParticlesRef inventory;
        ParticlesRef map;
    } particles;

    struct
    {
        FontRef small;
        FontRef large;
        FontRef medium;
        FontRef debug;
        FontRef smallWhite;
        FontRef smallGreen;
        FontRef smallYellow;
        FontRef fraction;
    } fonts;

    float inventoryItemScale = 1.0f;
};
