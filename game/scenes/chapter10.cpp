#include "game/scenes/last_intro.h"
#include "game/scenes/scene_classes.h"

namespace Scenes
{
namespace
{

constexpr Row kIntro1[] = {
    {0, 0, 1, {Opacity(kCurve)}},
    {0, 2, 5, {Angle(kNoise), Zoom(kCurve, 100)}},
    {0, 6, 6, {Position(kCurve, 174), Time(kKey)}},
    {0, 7, 7, {Opacity(kCurve)}},
    {0, 8, 8, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {0, 9, 12, {Opacity(kCurve)}},
    {0, 13, 13, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {0, 14, 16, {Opacity(kCurve)}},
    {0, 17, 17, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {0, 18, 19, {Opacity(kCurve)}},
    {1, 0, 0, {RipplePhase(kKey), Hide(), Opacity(kCurve)}},
    {1, 1, 1, {Hide(), Time(kKey)}},
    {1, 2, 2, {Zoom(100, kCurve), Opacity(kCurve)}},
    {1, 3, 3, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {1, 4, 4, {Opacity(kCurve)}},
    {1, 5, 5, {RipplePhase(kKey), Hide(), Opacity(kCurve)}},
    {1, 6, 6, {Zoom(100, kCurve), Opacity(kCurve)}},
    {1, 7, 7, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {1, 8, 8, {Hide(), Opacity(kCurve)}},
    {1, 9, 9, {RipplePhase(kKey), Hide(), Opacity(kCurve)}},
    {1, 10, 10, {Zoom(100, kCurve), Opacity(kCurve)}},
    {1, 11, 11, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {1, 12, 12, {Hide(), Opacity(kCurve)}},
    {1, 13, 13, {RipplePhase(kKey), Hide(), Opacity(kCurve)}},
    {1, 14, 14, {Zoom(100, kCurve), Opacity(kCurve)}},
    {1, 15, 15, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {1, 16, 16, {Hide(), Opacity(kCurve)}},
    {1, 17, 17, {RipplePhase(kKey), Hide(), Opacity(kCurve)}},
    {1, 18, 18, {Zoom(100, kCurve), Opacity(kCurve)}},
    {1, 19, 19, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {1, 20, 22, {Hide(), Time(kKey), Opacity(kCurve)}},
    {1, 23, 23, {Hide(), Opacity(kCurve)}},
    {1, 24, 25, {Zoom(kCurve, 100), Opacity(kCurve)}},
    {1, 26, 27, {Hide()}},
    {1, 28, 28, {Hide(), Opacity(kCurve)}},
    {1, 29, 29, {Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {1, 30, 31, {Hide(), Time(kKey)}},
    {1, 32, 33, {Angle(kCurve), Position(kCurve, kCurve), Zoom(kCurve, kCurve), Hide(), Opacity(kCurve)}},
    {1, 34, 37, {Hide(), Time(kKey)}},
    {1, 38, 38, {Position(kCurve, kCurve), Zoom(kCurve, kCurve)}},
    {1, 39, 39, {Hide(), Opacity(kCurve)}},
    {1, 40, 41, {Angle(kCurve), Position(kCurve, kCurve), Zoom(kCurve, kCurve), Hide(), Opacity(kCurve)}},
    {1, 42, 46, {Hide()}},
    {1, 47, 51, {Hide(), Time(kKey)}},
};

constexpr Row kIntro2[] = {
    {0, 0, 0, {Angle(kCurve), Position(608.9826f, kCurve), Zoom(kCurve, kCurve)}},
    {0, 1, 1, {Angle(kCurve), Position(kCurve, kCurve), Zoom(kCurve, kCurve)}},
    {0, 2, 2, {Zoom(kCurve, kCurve)}},
    {0, 3, 3, {WrapPoints(), Angle(kCurve), Opacity(kCurve)}},
    {0, 4, 4, {WrapPoints(), Hide(), Opacity(kCurve)}},
    {0, 5, 5, {Angle(kCurve), Opacity(kCurve)}},
    {0, 6, 6, {Angle(kCurve), Zoom(kCurve, 100), Hide(), Opacity(kCurve)}},
    {0, 7, 7, {Angle(kCurve), Opacity(kCurve)}},
    {0, 8, 8, {Angle(kCurve), Hide(), Opacity(kCurve)}},
    {0, 9, 10, {Hide(), Opacity(kCurve)}},
    {0, 11, 11, {Zoom(kCurve, 69.84887f), Hide(), Opacity(kCurve)}},
    {0, 12, 12, {Zoom(kCurve, 120.00004f), Hide(), Opacity(kCurve)}},
    {0, 13, 13, {Zoom(kCurve, 103.61035f), Hide(), Opacity(kCurve)}},
    {0, 14, 14, {Zoom(kCurve, 139.9031f), Hide(), Opacity(kCurve)}},
    {0, 15, 16, {Hide(), Opacity(kCurve)}},
    {0, 17, 17, {Zoom(kCurve, 50), Hide(), Opacity(kCurve)}},
    {0, 18, 18, {Zoom(kCurve, 55), Hide(), Opacity(kCurve)}},
    {0, 19, 19, {Hide(), Opacity(kCurve)}},
    {0, 20, 21, {Hide(), Time(kKey)}},
    {0, 22, 22, {Hide(), Time(kKey), Opacity(kCurve)}},
    {0, 23, 23, {Zoom(kCurve, kCurve), Hide(), Opacity(kCurve)}},
    {0, 24, 24, {Hide(), Opacity(kCurve)}},
    {0, 25, 25, {Angle(kCurve), Position(437, kCurve), Hide(), Opacity(kCurve)}},
    {0, 26, 26, {Angle(kCurve), Position(490.5f, kCurve), Hide(), Opacity(kCurve)}},
    {0, 27, 27, {Angle(kCurve), Position(580, kCurve), Hide(), Opacity(kCurve)}},
    {0, 28, 28, {Angle(kCurve), Position(496.5f, kCurve), Hide(), Opacity(kCurve)}},
    {0, 29, 29, {Angle(kCurve), Position(634, kCurve), Hide(), Opacity(kCurve)}},
    {0, 31, 31, {Opacity(kCurve)}},
    {0, 32, 32, {Hide(), Opacity(kCurve)}},
    {0, 33, 33, {Hide(), Time(kKey), Opacity(kCurve)}},
    {0, 34, 34, {Time(kKey), Opacity(kCurve)}},
    {0, 35, 35, {Opacity(kCurve)}},
    {0, 36, 36, {Hide(), Opacity(kCurve)}},
    {0, 37, 37, {Opacity(kCurve)}},
    {0, 38, 39, {Hide(), Opacity(kCurve)}},
    {0, 40, 47, {Time(kKey)}},
    {0, 48, 48, {Time(kKey), Opacity(kCurve)}},
    {0, 49, 49, {Zoom(kCurve, kCurve), Opacity(kCurve)}},
    {0, 50, 50, {Opacity(kCurve)}},
};

constexpr SceneProgram kPrograms[] = {
    {"place/chapter10/intro1.place", kIntro1},
    {"place/chapter10/intro2.place", kIntro2},
    {"place/chapter10/intro3.place", kLastIntro},
};

} // namespace

constinit const ProgramList kChapter10Programs = kPrograms;

} // namespace Scenes
