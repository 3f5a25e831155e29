#include "game/scenes/scene_classes.h"

namespace Scenes
{
namespace
{

constexpr Row kHo1[] = {
    {0, 0, 1, {Opacity(kCurve)}},
    {0, 2, 4, {Angle(kNoise)}},
    {1, 0, 0, {Opacity(kCurve)}},
    {1, 1, 1, {Zoom(100, kCurve), Opacity(kCurve)}},
};

constexpr Row kHo2[] = {
    {0, 0, 0, {Opacity(kCurve)}},
    {1, 0, 0, {Position(1575.51f, 1074.05f), Zoom(kCurve, kCurve)}},
    {2, 0, 0, {Angle(kCurve), Position(kCurve, kCurve)}},
    {3, 0, 0, {Angle(kCurve), Position(kCurve, kCurve)}},
};

constexpr Row kHo3[] = {
    {0, 0, 0, {Opacity(kCurve)}},
    {0, 1, 2, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {0, 3, 4, {Opacity(kCurve)}},
};

constexpr Row kIntro1[] = {
    {0, 0, 0, {SpriteOffset(0, kKey)}},
    {0, 1, 1, {SpriteOffset(0, kKey), Opacity(kCurve)}},
    {0, 2, 7, {Opacity(kCurve)}},
    {0, 8, 10, {Time(kKey)}},
    {0, 11, 11, {WrapPoints()}},
    {0, 12, 12, {WrapPoints(), Angle(kCurve), Position(354.3657f, kCurve)}},
    {0, 13, 14, {Angle(kCurve)}},
    {0, 15, 15, {Angle(kCurve), Position(444, kCurve)}},
    {0, 16, 17, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 18, 18, {WrapPoints()}},
    {0, 19, 24, {Angle(kCurve)}},
    {0, 25, 25, {Position(842, kCurve)}},
    {0, 26, 27, {Zoom(kCurve, kCurve)}},
    {0, 28, 28, {WrapPoints(), Position(16.71f, kCurve)}},
};

constexpr Row kIntro2[] = {
    {0, 0, 0, {Opacity(kKey)}},
    {0, 1, 1, {Opacity(kCurve)}},
    {0, 2, 2, {WrapPoints()}},
    {0, 3, 3, {WrapPoints(), Angle(kCurve)}},
    {0, 4, 4, {WrapPoints()}},
    {0, 5, 5, {WrapPoints(), Position(62.49935f, kCurve)}},
    {0, 6, 6, {WrapPoints(), Position(-92.0046f, kCurve)}},
    {0, 7, 7, {Position(kCurve, kCurve), Zoom(kCurve, kCurve)}},
    {0, 8, 8, {Position(kCurve, 559.44354f), Zoom(kCurve, kCurve)}},
    {0, 9, 9, {Opacity(kCurve)}},
    {0, 10, 10, {Time(kKey)}},
};

constexpr Row kIntro3[] = {
    {0, 0, 0, {SpriteOffset(0, kKey)}},
    {0, 1, 1, {SpriteOffset(0, kKey), Opacity(kCurve)}},
    {0, 2, 7, {Opacity(kCurve)}},
    {0, 8, 10, {Time(kKey)}},
    {0, 11, 11, {WrapPoints()}},
    {0, 12, 12, {WrapPoints(), Angle(kCurve), Position(354.3657f, kCurve)}},
    {0, 13, 14, {Angle(kCurve)}},
    {0, 15, 15, {Angle(kCurve), Position(444, kCurve)}},
    {0, 16, 17, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 18, 18, {Position(840.69275f, kCurve), Zoom(kCurve, kCurve)}},
    {0, 19, 19, {Zoom(kCurve, kCurve)}},
    {0, 20, 20, {Opacity(kCurve)}},
    {0, 21, 21, {WrapPoints(), Position(16.71f, kCurve)}},
};

constexpr Row kIntro4[] = {
    {0, 0, 0, {SpriteOffset(0, kKey)}},
    {0, 1, 1, {SpriteOffset(0, kKey), Opacity(kCurve)}},
    {0, 2, 7, {Opacity(kCurve)}},
    {0, 8, 10, {Time(kKey)}},
    {0, 11, 11, {Position(849.69275f, 747.21655f), Zoom(kCurve, kCurve)}},
    {0, 12, 12, {Position(846.5f, 752.5f), Opacity(kCurve)}},
    {0, 13, 13, {RippleWaveAmp(kCurve), RipplePhase(kCurve), Opacity(kCurve)}},
    {0, 14, 14, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {0, 15, 18, {Position(kCurve, kCurve), Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {0, 19, 22, {Time(kKey), Opacity(kCurve)}},
    {0, 23, 23, {Zoom(100, kCurve), Opacity(kCurve)}},
    {0, 24, 24, {Zoom(kCurve, kCurve)}},
};

constexpr Row kLocation1[] = {
    {0, 0, 0, {SpriteOffset(0, kKey)}},
    {0, 1, 1, {SpriteOffset(0, kKey), Opacity(kCurve)}},
    {0, 2, 7, {Opacity(kCurve)}},
    {0, 8, 8, {Angle(kCurve), Zoom(kCurve, kCurve)}},
    {0, 9, 11, {Time(kKey)}},
    {0, 12, 12, {WrapPoints()}},
    {0, 13, 13, {WrapPoints(), Angle(kCurve), Position(354.3657f, kCurve)}},
    {0, 14, 14, {Opacity(kKey)}},
    {0, 15, 15, {WrapPoints(), Position(16.71f, kCurve)}},
    {0, 16, 18, {Angle(kCurve)}},
    {0, 19, 19, {Angle(kCurve), Position(444, kCurve)}},
    {0, 20, 21, {Angle(kCurve), Zoom(kCurve, 100)}},
    {1, 0, 4, {Time(kKey), Opacity(kCurve)}},
    {1, 5, 7, {Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {1, 8, 8, {Time(kKey), Opacity(kCurve)}},
    {1, 9, 10, {Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {1, 11, 11, {Time(kKey), Opacity(kCurve)}},
    {1, 12, 12, {Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {1, 13, 15, {Time(kKey), Opacity(kCurve)}},
    {1, 16, 16, {Opacity(kCurve)}},
    {1, 17, 17, {Time(kKey)}},
    {1, 18, 19, {Opacity(kCurve)}},
    {1, 20, 23, {Time(kKey), Opacity(kCurve)}},
    {2, 0, 0, {Position(857, kCurve)}},
};

constexpr Row kLocation10[] = {
    {1, 0, 3, {Opacity(kCurve)}},
    {1, 4, 6, {Time(kKey)}},
    {1, 7, 8, {Opacity(kCurve)}},
};

constexpr Row kLocation11[] = {
    {1, 0, 0, {Position(kKey, 478.72382f)}},
};

constexpr Row kLocation14[] = {
    {1, 0, 0, {Position(kKey, 528)}},
};

constexpr Row kLocation16[] = {
    {0, 0, 0, {Opacity(kNoise)}},
    {0, 1, 2, {SpriteOffset(0, kKey), Opacity(kCurve)}},
    {1, 0, 0, {Angle(kCurve)}},
    {2, 0, 0, {Angle(kCurve)}},
    {3, 0, 0, {Time(kKey), Opacity(kCurve)}},
    {3, 1, 1, {Position(1238, kCurve), Opacity(kCurve)}},
    {3, 2, 3, {SpriteOffset(0, kKey), Opacity(kCurve)}},
    {3, 4, 4, {Time(kKey), Opacity(kCurve)}},
};

constexpr Row kLocation17[] = {
    {2, 0, 0, {Angle(kCurve)}},
    {3, 0, 0, {Angle(kCurve)}},
    {4, 0, 0, {Angle(kCurve)}},
    {5, 0, 0, {Zoom(kCurve, 50), Opacity(kCurve)}},
    {5, 1, 1, {Zoom(kCurve, 79.99999f), Opacity(kCurve)}},
    {5, 2, 4, {Hide(), Opacity(kCurve)}},
};

constexpr Row kLocation2[] = {
    {0, 0, 0, {Opacity(kCurve)}},
    {0, 1, 5, {SpriteOffset(kKey, 0)}},
    {0, 6, 6, {Angle(kCurve)}},
    {0, 7, 7, {Angle(kCurve), Position(29, kCurve)}},
    {0, 8, 8, {Zoom(100, kCurve)}},
    {0, 9, 9, {Zoom(100, 100)}},
    {0, 10, 10, {WrapPoints()}},
    {0, 11, 11, {WrapPoints(), Angle(kCurve)}},
    {0, 12, 12, {WrapPoints()}},
    {0, 13, 13, {Opacity(kKey)}},
    {0, 14, 17, {Angle(kCurve)}},
    {0, 18, 18, {Angle(kCurve), Zoom(100, kCurve)}},
    {0, 19, 22, {Angle(kCurve)}},
    {1, 0, 0, {WrapPoints()}},
    {1, 1, 1, {WrapPoints(), Angle(kCurve)}},
    {1, 2, 2, {WrapPoints()}},
    {1, 3, 3, {Opacity(kKey)}},
    {1, 4, 12, {Angle(kCurve)}},
    {1, 13, 13, {Angle(kCurve), Zoom(100, kCurve)}},
    {2, 0, 2, {Time(kKey), Opacity(kCurve), EmitterShapeOffset(kCurve)}},
    {2, 3, 3, {Time(kKey)}},
};

constexpr Row kLocation3[] = {
    {0, 0, 0, {Opacity(kCurve)}},
    {0, 1, 2, {Angle(kCurve)}},
    {0, 3, 6, {Angle(kNoise)}},
    {0, 7, 8, {Angle(kCurve)}},
    {0, 9, 9, {WrapPoints()}},
    {0, 10, 10, {Zoom(100, kCurve)}},
    {0, 11, 11, {Opacity(kKey)}},
    {0, 12, 12, {Angle(kCurve), Position(1459.4343f, kCurve)}},
    {0, 13, 13, {Angle(kCurve)}},
    {0, 14, 14, {Angle(kCurve), Zoom(100, kCurve)}},
    {1, 0, 0, {Position(1332, kCurve), Zoom(kCurve, kCurve)}},
    {2, 0, 1, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {2, 2, 3, {Opacity(kCurve)}},
    {2, 4, 4, {Hide()}},
};

constexpr Row kLocation4[] = {
    {0, 0, 0, {SpriteOffset(kKey, kKey)}},
    {0, 1, 2, {SpriteOffset(0, kKey)}},
    {0, 3, 18, {Angle(kNoise)}},
    {0, 19, 21, {SpriteOffset(kKey, 0)}},
    {0, 22, 23, {Angle(kCurve)}},
    {0, 25, 30, {Angle(kCurve)}},
    {0, 32, 34, {Zoom(100, kCurve)}},
    {0, 35, 35, {Position(504.5f, kCurve)}},
    {0, 36, 36, {WrapPoints(), Position(553, kCurve)}},
    {0, 37, 37, {Position(-5.479004f, kCurve)}},
    {0, 38, 38, {WrapPoints()}},
    {0, 39, 39, {Position(kKey, 913)}},
    {0, 40, 40, {Position(kKey, 1000.5f)}},
    {0, 41, 41, {Position(kKey, 998.5f)}},
    {0, 42, 42, {Position(kKey, 935)}},
    {0, 43, 43, {Angle(kCurve)}},
    {0, 44, 44, {Opacity(kCurve)}},
    {0, 46, 46, {Angle(kNoise)}},
    {0, 47, 47, {WrapPoints()}},
    {0, 48, 48, {WrapPoints(), Position(397.5f, kCurve)}},
    {0, 49, 49, {WrapPoints()}},
    {1, 0, 0, {Angle(kCurve), Position(kCurve, kCurve), Hide(), Opacity(kCurve)}},
    {1, 1, 1, {Angle(kCurve), Hide(), Opacity(kCurve)}},
    {1, 2, 3, {Hide(), Time(kKey), Opacity(kCurve)}},
    {1, 4, 4, {WrapPoints(), Angle(kCurve), Hide(), Opacity(kCurve)}},
    {2, 0, 0, {Position(794.5225f, kCurve)}},
    {3, 0, 0, {Position(kCurve, 600.6666f)}},
};

constexpr Row kLocation5[] = {
    {0, 0, 0, {SpriteOffset(kKey, kKey)}},
    {0, 1, 2, {SpriteOffset(0, kKey)}},
    {0, 3, 4, {SpriteOffset(kKey, 0)}},
    {1, 0, 0, {Angle(kCurve), Zoom(kKey, kKey), Opacity(kCurve)}},
    {1, 1, 1, {Angle(kCurve), Opacity(kCurve)}},
    {1, 2, 5, {Angle(kCurve)}},
    {1, 6, 6, {Time(kKey)}},
    {2, 0, 7, {Time(kKey)}},
    {2, 8, 15, {Opacity(kCurve)}},
    {2, 16, 16, {Time(kKey), Opacity(kCurve)}},
    {2, 17, 17, {Opacity(kCurve)}},
    {3, 0, 0, {Opacity(kCurve)}},
    {3, 1, 2, {Time(kKey), Opacity(kCurve)}},
    {3, 3, 3, {Opacity(kCurve)}},
    {3, 4, 4, {Time(kKey)}},
    {3, 5, 5, {Position(592, kCurve)}},
    {3, 6, 6, {Time(kKey), Opacity(kCurve)}},
    {4, 0, 0, {Angle(kCurve), Zoom(100, kCurve), Hide(), Opacity(kCurve)}},
    {4, 1, 1, {Angle(kCurve), Hide(), Opacity(kCurve)}},
    {4, 2, 2, {Position(418, kKey), Hide(), Time(kKey), Opacity(kCurve)}},
    {4, 3, 3, {Hide(), Time(kKey), Opacity(kCurve)}},
};

constexpr Row kLocation6[] = {
    {0, 0, 0, {Angle(kCurve)}},
    {0, 1, 1, {Opacity(kCurve)}},
    {0, 2, 2, {WrapPoints(), Angle(kCurve), Position(798.50464f, kCurve)}},
    {0, 3, 3, {WrapPoints(), Position(23.867344f, kCurve)}},
    {0, 4, 4, {Opacity(kKey)}},
    {0, 5, 5, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 6, 6, {Angle(kCurve)}},
    {0, 7, 7, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 8, 8, {Angle(kCurve)}},
    {0, 9, 9, {Opacity(kCurve)}},
    {0, 10, 10, {Time(kKey), Opacity(kCurve)}},
    {0, 11, 12, {Opacity(kCurve)}},
    {0, 13, 24, {Angle(kCurve)}},
    {0, 25, 28, {SpriteOffset(kKey, 0)}},
    {1, 0, 1, {Zoom(100, kCurve), Opacity(kCurve)}},
    {2, 0, 0, {WrapPoints(), Opacity(kCurve)}},
    {2, 1, 1, {Time(kKey)}},
    {3, 0, 0, {Angle(kCurve)}},
    {3, 1, 1, {Opacity(kCurve)}},
    {3, 2, 2, {Hide(), Opacity(kCurve)}},
    {3, 3, 3, {Opacity(kCurve)}},
    {3, 4, 4, {Time(kKey), Opacity(kCurve)}},
    {4, 0, 1, {Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {4, 2, 2, {Time(kKey)}},
    {4, 3, 4, {Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {4, 5, 5, {Time(kKey)}},
    {4, 6, 7, {Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {4, 8, 8, {Time(kKey)}},
    {4, 9, 10, {Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {4, 11, 11, {Time(kKey)}},
};

constexpr Row kLocation7[] = {
    {1, 0, 0, {Position(858, kKey)}},  {1, 1, 1, {Position(679, kKey)}}, {1, 2, 2, {Position(812, kKey)}},
    {1, 3, 3, {Position(1047, kKey)}}, {1, 4, 4, {Position(899, kKey)}},
};

constexpr Row kLocation8[] = {
    {1, 0, 0, {Opacity(kCurve)}},
    {1, 1, 1, {Time(kKey), Opacity(kCurve)}},
};

constexpr Row kLocation9[] = {
    {0, 0, 0, {Angle(kCurve), Position(21.2487f, kCurve)}},
    {0, 1, 1, {Angle(kCurve)}},
    {0, 2, 2, {Zoom(84.745766f, kCurve)}},
    {0, 3, 3, {Zoom(100, kCurve)}},
    {1, 0, 0, {Angle(kCurve), Hide(), Opacity(kCurve)}},
    {1, 1, 2, {Angle(kCurve), Opacity(kCurve)}},
    {1, 3, 4, {Zoom(kCurve, 90), Opacity(kCurve)}},
    {2, 0, 0, {Angle(kCurve), Position(kCurve, kCurve), Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {2, 1, 2, {Frame(kKey), Opacity(kCurve)}},
    {2, 3, 3, {Hide()}},
    {2, 4, 4, {Position(864.69f, kKey), Opacity(kCurve)}},
};

constexpr Row kMap[] = {
    {0, 0, 1, {Angle(kCurve)}},
    {0, 2, 2, {SpriteOffset(0, kKey), Opacity(kCurve)}},
    {0, 3, 3, {Opacity(kCurve)}},
    {0, 4, 6, {SpriteOffset(0, kKey), Opacity(kCurve)}},
    {0, 7, 9, {SpriteOffset(0, kKey)}},
    {0, 10, 11, {Opacity(kCurve)}},
    {0, 12, 13, {SpriteOffset(0, kKey)}},
    {1, 0, 0, {Opacity(kCurve)}},
    {1, 1, 1, {Time(kKey), Opacity(kCurve)}},
    {2, 0, 0, {Opacity(kCurve)}},
    {2, 1, 1, {Time(kKey), Opacity(kCurve)}},
    {3, 0, 0, {Opacity(kCurve)}},
    {3, 1, 1, {Time(kKey), Opacity(kCurve)}},
    {4, 0, 0, {Opacity(kCurve)}},
    {4, 1, 1, {Time(kKey), Opacity(kCurve)}},
    {5, 0, 0, {Opacity(kCurve)}},
    {5, 1, 1, {Time(kKey), Opacity(kCurve)}},
};

constexpr SceneProgram kPrograms[] = {
    {"place/chapter2/ho1.place", kHo1},
    {"place/chapter2/ho2.place", kHo2},
    {"place/chapter2/ho3.place", kHo3},
    {"place/chapter2/intro1.place", kIntro1},
    {"place/chapter2/intro2.place", kIntro2},
    {"place/chapter2/intro3.place", kIntro3},
    {"place/chapter2/intro4.place", kIntro4},
    {"place/chapter2/intro5.place", kIntro2},
    {"place/chapter2/loading.place"},
    {"place/chapter2/location0.place"},
    {"place/chapter2/location1.place", kLocation1},
    {"place/chapter2/location10.place", kLocation10},
    {"place/chapter2/location11.place", kLocation11},
    {"place/chapter2/location12.place"},
    {"place/chapter2/location13.place"},
    {"place/chapter2/location14.place", kLocation14},
    {"place/chapter2/location15.place"},
    {"place/chapter2/location16.place", kLocation16},
    {"place/chapter2/location17.place", kLocation17},
    {"place/chapter2/location18.place"},
    {"place/chapter2/location19.place"},
    {"place/chapter2/location2.place", kLocation2},
    {"place/chapter2/location3.place", kLocation3},
    {"place/chapter2/location4.place", kLocation4},
    {"place/chapter2/location5.place", kLocation5},
    {"place/chapter2/location6.place", kLocation6},
    {"place/chapter2/location7.place", kLocation7},
    {"place/chapter2/location8.place", kLocation8},
    {"place/chapter2/location9.place", kLocation9},
    {"place/chapter2/map.place", kMap},
    {"place/chapter2/minigame-memory.place"},
    {"place/chapter2/minigame-pipes.place"},
    {"place/chapter2/minigame-spiders.place"},
};

} // namespace

constinit const ProgramList kChapter2Programs = kPrograms;

} // namespace Scenes
