#pragma once

#include <span>

namespace GlimParticles
{

class CLayerInstance;

/// Draws the layer's sub-emitters, then its own particles: all of them for a negative `maxParticles`, else the newest
/// or a random subset. Returns the number drawn.
int RenderLayer(const CLayerInstance& layer, int maxParticles, bool randomSubset);

/// Draws instances of one layer, of which the first counts as the newest, in as few batches as one would take.
int RenderLayersTogether(std::span<const CLayerInstance* const> layers);

} // namespace GlimParticles
