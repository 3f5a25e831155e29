#pragma once

#include <string>
#include <vector>

namespace Bench
{

/// Visits every location of the chapter at that place in the order of play, lets it run, then counts the frames
/// that follow. Under callgrind with CountingOptions each location leaves one dump named
/// "CHAPTER-FOLDER/PLACE LOCATION";
/// elsewhere the frames just run. Returns the process's exit code.
int CountChapterFrames(int position);

/// Callgrind collects only in the frame update, the steps and the drawing, and not in the flushes, where the driver
/// takes the queued items over. None of these runs inside another.
std::vector<std::string> CountingOptions();

/// The frames that CountChapterFrames counts in each location.
inline constexpr int kCountedFrames = 5;

/// Of one dump: the instructions and the items queued in draw lists, over all counted frames.
struct CountedScene
{
    std::string name;
    double instructions = 0;
    double drawItems = 0;
};

/// Reads every dump that callgrind wrote beside that output file.
std::vector<CountedScene> ReadCountedScenes(const std::string& outputFile);

} // namespace Bench
