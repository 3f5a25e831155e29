#pragma once

#include "game/chapter/fwd.h"

#include <functional>

struct LocationView;

struct LocationDrawing
{
    float alpha = 1.0f;
    float backgroundAlpha = 1.0f;
    /// While a close-up fades in or out, the place that both locations share is drawn only once.
    bool skipBackground = false;
    bool skipOwnPlace = false;
    /// Drawn over what a close-up shows through its window and under the frame round it (its layer "frame"), or over
    /// the whole of a place without one, under the location's view; not with the place skipped.
    std::function<void()> underFrame;
};

/// Draws the place under the location, its own place and its hints. The view stays applied.
void DrawLocation(const CLocation& location, const LocationView& view, const LocationDrawing& drawing);

/// Draws the location in the shade, and the persons who stand in front of it.
void DrawLocationDarkened(const CLocation& location, const LocationView& view);
