#include "benchmarks/game/busiest_scene.h"

#include "engine/core/exception.h"
#include "game/app/game_application.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "sdk/place/place_file.h"
#include "tests/support/app/application_runner.h"
#include "tests/support/game/game_runner.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <valgrind/callgrind.h>

namespace Bench
{
namespace fs = std::filesystem;

namespace
{
/// Long enough for a location's scenes and emitters to reach their steady state.
constexpr double kSettlingSeconds = 3;
constexpr double kSettlingTick = 0.1;
/// Frames drawn before counting, so that first-use work is not counted.
constexpr int kWarmFrames = 2;

class CountingRunner : public Testing::ApplicationRunner
{
public:
    CountingRunner()
    {
        for (const fs::directory_entry& file : fs::directory_iterator(Testing::GameRunner::GetGameFolder()))
            if (file.path().extension() == ".pak")
                fs::create_symlink(file, Folder().Path(file.path().filename().native()));
    }

    CGameApplication& Start(int position)
    {
        CGameApplication& game = Create<CGameApplication>();
        WriteSettings(Engine::FormatString("scenecodegen='Off' move_to_game='1' move_to_game_chapter='%d'", position),
                      "driver='SFTW'");
        Launch();
        return game;
    }
};
} // namespace

std::vector<std::string> CountingOptions()
{
    return {"--toggle-collect=CGameApplication::Update*", "--toggle-collect=Engine::CStandardApplication::RunSteps*",
            "--toggle-collect=Engine::CStandardApplication::RenderFrame*", "--collect-atstart=no"};
}

int CountChapterFrames(int position)
{
    CountingRunner runner;
    CGameApplication& game = runner.Start(position);
    if (!runner.RunUntil([&] { return game.FindScreen<CPartGame>() != nullptr; }))
        throw Engine::CException("The chapter at %d did not start", position);
    CPartGame& chapter = *game.FindScreen<CPartGame>();
    const int count = chapter.GetLocations().GetCount();
    for (int index = 0; index < count; ++index)
    {
        // The store that keeps a chapter's objects until they appear is no place to be.
        if (!chapter.GetLocations().GetAt(index)->GetPlace().FindLayer("workspace"))
            continue;
        runner.SetDrawing(false);
        chapter.GetLocationChange().ChangeLocationByIndex(index, false, 0, 0);
        runner.Run(kSettlingSeconds, kSettlingTick);
        runner.SetDrawing(true);
        for (int frame = 0; frame < kWarmFrames; ++frame)
            runner.Tick();
        // Named by where the chapter is now, which the location's own story may have changed.
        const CLocation& location = *chapter.GetCurrentLocation();
        std::string place(location.GetPlace().GetGivenPath().AsView());
        place = fs::path(place).parent_path().filename().string() + "/" + fs::path(place).stem().string();
        const std::string name = place + " " + std::string(location.GetName());
        CALLGRIND_ZERO_STATS;
        runner.Run(kCountedFrames * Testing::ApplicationRunner::kFrame);
        CALLGRIND_DUMP_STATS_AT(name.c_str());
    }
    return 0;
}

namespace
{
/// Callgrind writes a name in full once, as "(id) name", and afterwards as "(id)".
std::string ResolveName(std::string_view text, std::map<std::string, std::string>& names)
{
    if (text.empty() || text.front() != '(')
        return std::string(text);
    const size_t close = text.find(')');
    const std::string id(text.substr(0, close + 1));
    if (close + 1 < text.size())
        names[id] = std::string(text.substr(close + 2));
    return names[id];
}

/// The software driver's own drawing, which the frame hands work to.
bool IsDriverDrawing(std::string_view function)
{
    return function.starts_with("Engine::Graphics::CGraphics_SFTW::gDrawPrimitive(") ||
           function.starts_with("Engine::Graphics::CGraphics_SFTW::gClear(");
}

CountedScene ReadDump(const fs::path& path)
{
    CountedScene scene;
    std::ifstream file(path);
    std::map<std::string, std::string> names;
    std::string line;
    std::string callee;
    bool callCost = false;
    double driver = 0;
    constexpr std::string_view kTrigger = "desc: Trigger: Client Request: ";
    while (std::getline(file, line))
    {
        if (std::exchange(callCost, false))
        {
            // The line after a call holds its position and the instructions spent in it, the callee's included.
            if (IsDriverDrawing(callee))
                driver += std::stod(line.substr(line.rfind(' ') + 1));
        }
        else if (line.starts_with(kTrigger))
            scene.name = line.substr(kTrigger.size());
        else if (line.starts_with("summary: "))
            scene.instructions = std::stod(line.substr(9));
        else if (line.starts_with("fn="))
            ResolveName(std::string_view(line).substr(3), names);
        else if (line.starts_with("cfn="))
            callee = ResolveName(std::string_view(line).substr(4), names);
        else if (line.starts_with("calls="))
        {
            callCost = true;
            if (callee.starts_with("Engine::Graphics::CDrawList::Draw(Engine::Graphics::DrawItem const&)"))
                scene.drawItems += std::stod(line.substr(6));
        }
    }
    scene.instructions -= driver;
    return scene;
}
} // namespace

std::vector<CountedScene> ReadCountedScenes(const std::string& outputFile)
{
    std::vector<CountedScene> scenes;
    const fs::path output(outputFile);
    for (const fs::directory_entry& file : fs::directory_iterator(output.parent_path()))
    {
        const std::string name = file.path().filename().string();
        if (name.starts_with(output.filename().string() + ".") && name != output.filename().string() + ".0")
            scenes.push_back(ReadDump(file.path()));
    }
    return scenes;
}

} // namespace Bench
