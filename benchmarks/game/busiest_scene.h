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

/// Callgrind collects only in the frame update, the steps and the drawing. None of these runs inside another.
std::vector<std::string> CountingOptions();

/// The frames that CountChapterFrames counts in each location.
inline constexpr int kCountedFrames = 5;

/// Of one dump, over all counted frames: the instructions, less those of the software driver's drawing calls (its
/// end of the scene and presentation are not counted at all), and the items queued in draw lists.
struct CountedScene
{
    std::string name;
    /// Of its chapter, in the order of play.
    int position = 0;
    double instructions = 0;
    double drawItems = 0;
};

/// Reads every dump that callgrind wrote beside that output file.
std::vector<CountedScene> ReadCountedScenes(const std::string& outputFile);

} // namespace Bench
