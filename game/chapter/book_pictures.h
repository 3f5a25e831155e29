#pragma once

#include "game/chapter/fwd.h"

#include <span>

/// Switches off all sprite files of a book but those that the objects show and those that the chapter shares.
/// It takes effect with the next loading job.
void SelectBookPictures(const CPartGame& game, const CPlaceFile& place, std::span<CPlaceObjectNode* const> objects);
