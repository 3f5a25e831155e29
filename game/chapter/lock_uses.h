#pragma once

#include "game/chapter/fwd.h"

struct StepState;

/// This frame's press used a thing from the panel in the close-up of a lock that runs there, on what does not take it:
/// no quest object got the press, no piece of the lock set the thing in its place and the story has said nothing of it.
/// It is no miss, also on the close-up's empty space: a thing carried there was aimed at the lock, and is a wrong use.
bool IsUseLeftToTheLock(const CPartGame& game, const StepState& state);
/// Answers it as a wrong use in a room is answered: with a remark, and the thing flies back to the panel.
void AnswerUseLeftToTheLock(const CPartGame& game);
