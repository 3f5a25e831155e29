#pragma once

#include "engine/graphics/graphics_types.h"

/// The cursor ids by the shapes that the game gives them.
namespace GameCursor
{
using Engine::Graphics::CursorId;

inline constexpr CursorId Arrow{1};
inline constexpr CursorId Active{3};
inline constexpr CursorId Location{4};
/// The talk and the hand shape once more, each held by its middle.
inline constexpr CursorId TalkCentered{6};
inline constexpr CursorId Brush{7};
inline constexpr CursorId Chalk{8};
inline constexpr CursorId HandCentered{9};
inline constexpr CursorId Hand{10};
inline constexpr CursorId Zoom{11};
/// What buttons ask for.
inline constexpr CursorId Finger{12};
inline constexpr CursorId Back{13};
inline constexpr CursorId Talk{14};
} // namespace GameCursor
