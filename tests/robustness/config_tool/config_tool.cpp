// Reads and makes the game's configuration file from outside the game, for the scripts that kill it.
//
//     config_tool show FILE         one line a profile: name, chapter, coins, completed positions, save size and hash
//     config_tool make FILE NAME... a new file with these players, the last one active

#include "tests/support/common/saved_players.h"

#include <fmt/format.h>

#include <cstdio>
#include <string_view>

namespace
{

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
    Testing::SavedPlayers saved;
    if (!saved.file.Load(path))
    {
        std::fprintf(stderr, "refused: %.*s\n", static_cast<int>(path.size()), path.data());
        return 1;
    }
    for (int index = 0; index < saved.profiles.GetCount(); ++index)
    {
        const CGamePlayerProfile& profile = saved.Player(index);
        std::string complete;
        for (const int32_t flag : profile.completionFlags)
            complete += flag ? '1' : '0';
        const std::vector<uint8_t> save = profile.storySave.CopyBytes();
        fmt::print("{}{} chapter={} coins={} complete={} save={}:{:016x}\n", &profile == saved.Active() ? "*" : "",
                   profile.GetName().AsView(), profile.storyChapterIndex, profile.crystals, complete, save.size(),
                   Hash(save));
    }
    return 0;
}

int Make(std::string_view path, std::span<char*> names)
{
    Testing::SavedPlayers saved;
    for (const char* name : names)
        saved.profiles.SetActiveProfile(&saved.Add(name));
    return saved.file.Save(path) ? 0 : 1;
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
