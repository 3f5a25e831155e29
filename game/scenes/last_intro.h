#pragma once

#include "game/scenes/scene_program.h"

namespace Scenes
{

/// The last picture of the ending, which both editions show.
inline constexpr Row kLastIntro[] = {
    {0, 0, 1, {Opacity(kKey)}},
    {0, 2, 4, {Angle(kCurve)}},
    {0, 5, 5, {Angle(kCurve), Position(804, kCurve)}},
    {0, 6, 7, {Angle(kCurve)}},
    {0, 8, 9, {WrapPoints()}},
    {0, 10, 11, {Zoom(100, kCurve)}},
    {0, 12, 12, {Zoom(kCurve, 100)}},
    {0, 13, 14, {Zoom(100, kCurve)}},
    {0, 15, 15, {Zoom(kCurve, 100)}},
    {0, 16, 16, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 17, 17, {Angle(kCurve), Zoom(100, kCurve)}},
    {0, 18, 18, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 19, 19, {Angle(kCurve), Zoom(100, kCurve)}},
    {0, 20, 20, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 21, 21, {Angle(kCurve), Zoom(100, kCurve)}},
    {0, 22, 22, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 23, 23, {Angle(kCurve), Zoom(100, kCurve)}},
    {0, 24, 24, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 25, 25, {Angle(kCurve), Zoom(100, kCurve)}},
    {0, 26, 26, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 27, 27, {Angle(kCurve), Zoom(100, kCurve)}},
    {0, 28, 28, {Angle(kCurve), Zoom(kCurve, 100)}},
    {0, 29, 29, {Zoom(kCurve, kCurve)}},
    {0, 30, 30, {Position(679.49f, kCurve), Zoom(kCurve, kCurve)}},
};

} // namespace Scenes
