#pragma once

#include "engine/geometry/matrix.h"
#include "engine/geometry/rect.h"
#include "game/chapter/fwd.h"

#include <optional>

namespace Engine::Graphics
{
class CDrawParams;
}

// An item's sprite holds, by the number of its frames: 1, the picture; 2, the picture and its shadow; 3 or 4, its look
// in the scene, the picture and the shadow; more, the picture first and the shadow last.

int GetPictureFrame(const CQuestObject& object, const Engine::Graphics::CDrawParams& sprite);
int GetShadowFrame(const Engine::Graphics::CDrawParams& sprite);

struct ItemPose
{
    int frame = 0;
    /// From the picture's pixels, around its centre.
    Engine::CMatrix23 matrix{};
    float alpha = 1.0f;
    /// Cuts the picture to a rectangle of the current transform's coordinates. It takes only a matrix that keeps the
    /// picture upright, moving and scaling it, and throws CException for one that turns it: the carried object, drawn
    /// so, is the one that is cut; flights, which turn, are not. The emitter cannot be cut, and shows only while the
    /// picture's centre lies inside.
    std::optional<Engine::CRectF> clip;
};

/// Draws a picture of the object at once, with the object's inventory emitter behind or in front of it.
void DrawSpriteTransformed(const CQuestObject& object, const Engine::Graphics::CDrawParams& sprite,
                           const ItemPose& pose);
/// Draws the object where its flight has it, with its trail.
void DrawObjectInFlight(const CQuestObject& object);
