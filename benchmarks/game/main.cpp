// The game as its player meets it: the busiest scene's frame, the start, a chapter's load, and memory.

#include "benchmarks/game/busiest_scene.h"
#include "benchmarks/game/child_process.h"
#include "benchmarks/game/resident_memory.h"
#include "benchmarks/game/timed_game.h"
#include "engine/core/exception.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace
{
namespace fs = std::filesystem;
using namespace Bench;

constexpr double kInstructionsPerFrame = 3e6;
constexpr double kSecondsToTheFirstPicture = 1.0;
/// The first loading screen stays at least a second, and then the game may take another to the splash.
constexpr double kSecondsToTheSplash = 2.0;
constexpr double kSecondsPerChapterLoad = 1.0;
constexpr double kResidentBytes = 200.0 * 1024 * 1024;
constexpr int kChapterLoads = 20;
/// Loads after which the sizes are compared with those after the last.
constexpr int kSettledLoad = 2;
constexpr int kHalfWay = kChapterLoads / 2 + 1;
/// The allocator's own swings from one visit to the next.
constexpr double kResidentNoise = 1.01;
/// The first few visits still give some buffers their first block (eight to sixteen have been seen, of some 19,000);
/// after that, a block lost on every load shows in the comparison with the half-way load.
constexpr double kFirstVisitsBlocks = 1.001;
/// Where the figures stand among the numbers of a report's lines "load N SECONDS FRAMES" and "visit N RESIDENT BLOCKS".
constexpr int kLoadSeconds = 1;
constexpr int kVisitNumber = 0;
constexpr int kVisitResident = 1;
constexpr int kVisitLiveBlocks = 2;
constexpr int kStartUpRuns = 3;
/// In the order of play; the collector's edition has six.
constexpr int kChapters = 6;
/// Time for the software driver to start the chapter and play it a while.
constexpr double kSecondsInChapter = 12;
constexpr const char* kShippedGraphics = "driver='OpenGL' max_fps='60'";
constexpr const char* kSoftwareGraphics = "driver='SFTW' max_fps='60'";

bool allMet = true;

void PrintRow(std::string_view name, const std::string& ours, const std::string& yardstick, double ratio, bool met,
              std::string_view limit)
{
    fmt::print("{:<52} {:>12} {:>12} {:>9.2f} {:>11}  {}\n", name, ours, yardstick, ratio, limit,
               met ? "ok" : "MISSED");
    std::fflush(stdout);
    allMet &= met;
}

void PrintAtMost(std::string_view name, double ours, double most, const std::function<std::string(double)>& format,
                 double limit = 1.0)
{
    const bool hundredths = std::round(limit * 100) == limit * 100;
    PrintRow(name, format(ours), format(most), ours / most, ours <= most * limit,
             hundredths ? fmt::format("<= {:.2f}", limit) : fmt::format("<= {:.3f}", limit));
}

std::string Seconds(double seconds)
{
    return seconds < 1 ? fmt::format("{:.0f} ms", seconds * 1e3) : fmt::format("{:.2f} s", seconds);
}

std::string Millions(double count)
{
    return fmt::format("{:.2f} M", count / 1e6);
}

std::string Mebibytes(double bytes)
{
    return fmt::format("{:.1f} MiB", bytes / (1024 * 1024));
}

/// Lines of a child's report, by their first word.
std::multimap<std::string, std::vector<double>> ReadReport(const fs::path& path)
{
    std::multimap<std::string, std::vector<double>> report;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line))
    {
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::vector<double>& values = report.emplace(key, std::vector<double>{})->second;
        for (double value = 0; words >> value;)
            values.push_back(value);
    }
    return report;
}

/// Every location of every chapter under callgrind, one chapter a process, all at once.
CountedScene FindBusiestScene(const fs::path& scratch)
{
    std::vector<pid_t> children;
    for (int position = 1; position <= kChapters; ++position)
    {
        const fs::path folder = scratch / fmt::format("frames{}", position);
        fs::create_directories(folder);
        std::vector<std::string> command{"valgrind", "--tool=callgrind",
                                         "--callgrind-out-file=" + (folder / "frames").string(),
                                         "--log-file=valgrind.log"};
        for (std::string& option : CountingOptions())
            command.push_back(std::move(option));
        command.push_back(OwnProgram());
        command.push_back(fmt::format("--count-frames={}", position));
        children.push_back(Spawn(command, folder, folder / "home"));
    }
    std::vector<CountedScene> scenes;
    for (int position = 1; position <= kChapters; ++position)
    {
        if (const int code = Wait(children[position - 1]); code != 0)
            throw Engine::CException("Counting the frames of the chapter at %d failed with %d", position, code);
        for (CountedScene& scene : ReadCountedScenes((scratch / fmt::format("frames{}", position) / "frames")))
        {
            scene.position = position;
            scenes.push_back(std::move(scene));
        }
    }
    if (scenes.empty())
        throw Engine::CException("No frame was counted");
    std::ranges::sort(scenes, std::ranges::greater{}, &CountedScene::instructions);
    constexpr size_t kShown = 5;
    for (const CountedScene& scene : std::span(scenes).first(std::min(kShown, scenes.size())))
        fmt::print(stderr, "    {:<40} {:>8.2f} M instructions {:>6.0f} draw items a frame\n", scene.name,
                   scene.instructions / kCountedFrames / 1e6, scene.drawItems / kCountedFrames);
    return scenes.front();
}

void MeasureStartUp(const fs::path& scratch)
{
    double best = 1e9;
    double firstPicture = 1e9;
    for (int run = 0; run < kStartUpRuns; ++run)
    {
        const fs::path folder = MakeGameFolder(scratch / fmt::format("start{}", run), "", kShippedGraphics);
        const fs::path report = folder / "report.txt";
        const int64_t start = NowNanoseconds();
        const pid_t game = Spawn({OwnProgram(), "--timed-start", "--out=" + report.string()}, folder, folder / "home");
        if (const int code = Wait(game); code != 0)
            throw Engine::CException("The timed start ended with %d", code);
        const auto lines = ReadReport(report);
        if (!lines.contains("splash"))
            throw Engine::CException("The timed start never showed the splash");
        best = std::min(best, (lines.find("splash")->second.at(0) - static_cast<double>(start)) * 1e-9);
        firstPicture =
            std::min(firstPicture, (lines.find("picture")->second.at(0) - static_cast<double>(start)) * 1e-9);
    }
    PrintAtMost("Start to the first picture / 1 s", firstPicture, kSecondsToTheFirstPicture, Seconds);
    PrintAtMost("Start to the splash / 1 s + 1 s of first loading", best, kSecondsToTheSplash, Seconds);
}

/// Each visit's line, by its number.
std::map<int, std::vector<double>> RunChapterLoads(const fs::path& folder, double& slowest)
{
    const fs::path report = folder / "report.txt";
    const pid_t game = Spawn({OwnProgram(), fmt::format("--timed-loads={}", kChapterLoads), "--out=" + report.string()},
                             folder, folder / "home");
    if (const int code = Wait(game); code != 0)
        throw Engine::CException("The chapter loads ended with %d", code);

    slowest = 0;
    std::map<int, std::vector<double>> visits;
    for (const auto& [key, values] : ReadReport(report))
    {
        if (key == "load")
            slowest = std::max(slowest, values.at(kLoadSeconds));
        else if (key == "visit")
            visits[static_cast<int>(values.at(kVisitNumber))] = values;
    }
    if (!visits.contains(kSettledLoad) || !visits.contains(kChapterLoads))
        throw Engine::CException("The game did not load the chapter %d times", kChapterLoads);
    return visits;
}

/// The loads are timed with the shipped driver. Sizes are compared under the software driver, where the resident
/// size is the game's own, with no device's copies of the textures.
void MeasureChapterLoads(const fs::path& scratch, int position)
{
    const std::string chapter = fmt::format("move_to_game='1' move_to_game_chapter='{}'", position);
    double slowest = 0;
    const auto shipped = RunChapterLoads(MakeGameFolder(scratch / "loads", chapter, kShippedGraphics), slowest);
    PrintAtMost(fmt::format("Chapter load, the slowest of {} / 1 s", kChapterLoads), slowest, kSecondsPerChapterLoad,
                Seconds);

    double ignored = 0;
    const auto software =
        RunChapterLoads(MakeGameFolder(scratch / "software_loads", chapter, kSoftwareGraphics), ignored);
    const auto compare = [&](const auto& visits, std::string_view what, int field, int from, double limit,
                             const auto& format) {
        PrintAtMost(fmt::format("{} after {} chapter loads / after {}", what, kChapterLoads, from),
                    visits.at(kChapterLoads).at(field), visits.at(from).at(field), format, limit);
    };
    const auto count = [](double value) { return fmt::format("{:.0f}", value); };
    compare(software, "Resident", kVisitResident, kSettledLoad, kResidentNoise, Mebibytes);
    compare(software, "Live blocks", kVisitLiveBlocks, kSettledLoad, kFirstVisitsBlocks, count);
    compare(software, "Live blocks", kVisitLiveBlocks, kHalfWay, 1.0, count);
    compare(shipped, "Live blocks, OpenGL,", kVisitLiveBlocks, kHalfWay, 1.0, count);
}

/// Every chapter, since the one with the most art need not hold the busiest scene.
void MeasureSoftwareMemory(const fs::path& scratch)
{
    long largest = 0;
    int largestPosition = 0;
    for (int position = 1; position <= kChapters; ++position)
    {
        const fs::path folder =
            MakeGameFolder(scratch / fmt::format("software{}", position),
                           fmt::format("move_to_game='1' move_to_game_chapter='{}'", position), kSoftwareGraphics);
        const ResidentSize size = MeasureBuiltGame(folder, folder / "home", kSecondsInChapter);
        if (size.peakBytes > largest)
            std::tie(largest, largestPosition) = std::pair(size.peakBytes, position);
    }
    PrintAtMost(fmt::format("Peak resident, software driver, chapter {} / 200 MiB", largestPosition),
                static_cast<double>(largest), kResidentBytes, Mebibytes);
}

int Measure()
{
    const struct Scratch
    {
        fs::path path = fs::temp_directory_path() / fmt::format("game_benchmarks.{}", getpid());
        Scratch() { fs::create_directories(path); }
        ~Scratch() { fs::remove_all(path); }
    } folder;
    const fs::path& scratch = folder.path;

    const CountedScene busiest = FindBusiestScene(scratch);
    const std::string place = busiest.name.substr(0, busiest.name.find(' '));
    PrintAtMost(fmt::format("Busiest scene, {} / 3 M instructions", place), busiest.instructions / kCountedFrames,
                kInstructionsPerFrame, Millions);
    const int position = busiest.position;
    MeasureStartUp(scratch);
    MeasureChapterLoads(scratch, position);
    MeasureSoftwareMemory(scratch);
    return allMet ? 0 : 1;
}

std::string_view ValueOf(std::string_view argument, std::string_view option)
{
    return argument.starts_with(option) ? argument.substr(option.size()) : std::string_view{};
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        std::string output;
        for (const std::string_view argument : arguments)
            if (const std::string_view value = ValueOf(argument, "--out="); !value.empty())
                output = value;
        for (const std::string_view argument : arguments)
        {
            if (const std::string_view value = ValueOf(argument, "--count-frames="); !value.empty())
                return CountChapterFrames(std::stoi(std::string(value)));
            if (argument == "--timed-start")
                return RunTimedGame(TimedRun::StartUp, 0, output);
            if (const std::string_view value = ValueOf(argument, "--timed-loads="); !value.empty())
                return RunTimedGame(TimedRun::ChapterLoads, std::stoi(std::string(value)), output);
        }
        return Measure();
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
