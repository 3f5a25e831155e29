#pragma once

#include "game/chapter/fwd.h"

struct LocationView;

struct LocationDrawing
{
    float alpha = 1.0f;
    float backgroundAlpha = 1.0f;
    /// While a close-up fades in or out, the place that both locations share is drawn only once.
    bool skipBackground = false;
    bool skipOwnPlace = false;
};

/// Draws the place under the location, its own place and its hints. The view stays applied.
void DrawLocation(const CLocation& location, const LocationView& view, const LocationDrawing& drawing);

/// Draws the location in the shade, and the persons who stand in front of it.
void DrawLocationDarkened(const CLocation& location, const LocationView& view);
