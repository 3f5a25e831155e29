// Reads and makes the game's configuration file from outside the game, for the scripts that kill it.
//
//     config_tool show FILE         one line a profile: name, chapter, coins, completed positions, save size and hash
//     config_tool make FILE NAME... a new file with these players, the last one active

#include "engine/core/log.h"
#include "game/common/game_config_file.h"
#include "game/common/game_player_profile.h"

#include <fmt/format.h>

#include <cstdio>
#include <string_view>

using namespace Engine;

namespace
{

struct Config
{
    Config() { file.SetProfiles(&profiles); }

    CGameConfigFile file;
    CStdGamePlayerProfiles profiles{[] { return std::make_unique<CGamePlayerProfile>(); }};
};

constexpr uint64_t kFnvOffsetBasis = 0xCBF29CE484222325;
constexpr uint64_t kFnvPrime = 0x100000001B3;

/// FNV-1a, enough to tell saves apart.
uint64_t Hash(std::span<const uint8_t> bytes)
{
    uint64_t hash = kFnvOffsetBasis;
    for (const uint8_t byte : bytes)
        hash = (hash ^ byte) * kFnvPrime;
    return hash;
}

int Show(std::string_view path)
{
    Config config;
    if (!config.file.Load(path))
    {
        std::fprintf(stderr, "refused: %.*s\n", static_cast<int>(path.size()), path.data());
        return 1;
    }
    for (int index = 0; index < config.profiles.GetCount(); ++index)
    {
        auto& profile = static_cast<CGamePlayerProfile&>(config.profiles.GetProfile(index));
        std::string complete;
        for (const int32_t flag : profile.completionFlags)
            complete += flag ? '1' : '0';
        const std::vector<uint8_t> save = profile.storySave.CopyBytes();
        fmt::print("{}{} chapter={} coins={} complete={} save={}:{:016x}\n",
                   &profile == config.profiles.GetActiveProfile() ? "*" : "", profile.GetName().AsView(),
                   profile.storyChapterIndex, profile.crystals, complete, save.size(), Hash(save));
    }
    return 0;
}

int Make(std::string_view path, std::span<char*> names)
{
    Config config;
    for (const char* name : names)
        config.profiles.SetActiveProfile(&config.profiles.AddProfile(name));
    return config.file.Save(path) ? 0 : 1;
}

} // namespace

int main(int count, char** arguments)
{
    const std::span<char*> words(arguments, static_cast<size_t>(count));
    const std::string_view command = count > 2 ? words[1] : "";
    if (command == "show" && count == 3)
        return Show(words[2]);
    if (command == "make" && count > 3)
        return Make(words[2], words.subspan(3));
    std::fprintf(stderr, "usage: config_tool show FILE | config_tool make FILE NAME...\n");
    return 2;
}
