#pragma once

#include <string>

namespace Bench
{

enum class TimedRun
{
    /// Until the splash is on the screen.
    StartUp,
    /// Leaves the chapter that it started in for the main menu and enters it again, so many times.
    ChapterLoads,
};

/// Runs the game in this process on the real clock, and writes what it saw to the file, a line each:
///     picture NANOSECONDS      the first frame on the screen, by the steady clock
///     splash NANOSECONDS       the first frame of the splash
///     load K SECONDS FRAMES    from leaving the menu to the first frame of the K-th chapter entered from it, and the
///                              frames put on the screen meanwhile
///     visit K BYTES BLOCKS     resident bytes and live heap blocks just before the K-th chapter visit ends (0 is the
///                              chapter that the game started in)
/// Returns the game's exit code.
int RunTimedGame(TimedRun run, int loads, const std::string& outputPath);

} // namespace Bench
