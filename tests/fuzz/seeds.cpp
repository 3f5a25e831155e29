// Writes the first inputs of every harness into a folder, one subfolder a reader: the entries of the game's packages
// by their kind, and small files of the other kinds made by the engine's own writers.
//
//     fuzz_seeds FOLDER [PACKAGE...]
//
// The chapter's records come from playing it, so this needs a display.

#include "engine/app/demo/demo_file.h"
#include "engine/core/archive.h"
#include "engine/core/file_manager.h"
#include "engine/core/pak_file.h"
#include "engine/image/bitmap.h"
#include "engine/image/bitmap_io.h"
#include "game/chapter/part_game.h"
#include "tests/support/common/saved_players.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/game/player.h"
#include "tests/support/image/pictures.h"
#include "tests/support/walkthrough/walkthrough.h"
#include "tools/authoring/package/package_writer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Which harness takes the files of each kind.
const std::map<std::string, std::string> kReaderOfExtension = {
    {".spr", "sprites"},  {".place", "place"}, {".logic", "logic"}, {".glim", "particles"},
    {".map", "tile_map"}, {".wav", "sound"},   {".ogg", "sound"},   {".ivf", "video"},
    {".png", "image"},    {".jpg", "image"},   {".jp2", "image"},   {".dds", "image"},
    {".tga", "image"},    {".bmp", "image"},   {".qimg", "image"},  {".pvr", "image"},
};

// Larger inputs only slow the fuzzer down; the small ones reach the same code.
constexpr uintmax_t kLargestSeed = 256 * 1024;

void Save(const fs::path& folder, std::string_view reader, std::string_view name, std::span<const uint8_t> bytes)
{
    fs::create_directories(folder / reader);
    std::ofstream(folder / reader / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A film's header and its first frames, with the count of frames that the header gives set to match.
Bytes FirstFrames(Bytes film)
{
    constexpr size_t kHeaderSize = 32;
    constexpr size_t kFrameHeaderSize = 12;
    constexpr uint32_t kFrames = 5;
    size_t end = kHeaderSize;
    uint32_t frames = 0;
    for (; frames < kFrames && end + kFrameHeaderSize <= film.size(); ++frames)
        end +=
            kFrameHeaderSize + (film[end] | film[end + 1] << 8 | film[end + 2] << 16 | uint32_t(film[end + 3]) << 24);
    film.resize(std::min(end, film.size()));
    if (film.size() >= kHeaderSize)
        std::memcpy(&film[24], &frames, sizeof frames);
    return film;
}

void SaveEntries(const fs::path& folder, const std::string& package)
{
    Engine::CFileManager& files = Engine::CFileManager::Instance();
    files.Reset();
    Engine::CPakFile index;
    if (!files.AddPakFile(package) || !index.Open(package))
        throw Engine::CException("Cannot read the package '%s'", package);
    for (const auto& [name, entry] : index.GetEntries())
    {
        const auto reader = kReaderOfExtension.find(fs::path(name).extension().string());
        const bool film = reader != kReaderOfExtension.end() && reader->second == "video";
        if (reader == kReaderOfExtension.end() || (entry.size > kLargestSeed && !film))
            continue;
        Engine::CFile file;
        file.OpenOrThrow(name);
        Bytes bytes(static_cast<size_t>(file.Size()));
        file.Read(bytes.data(), file.Size());
        std::string flat = name;
        std::replace(flat.begin(), flat.end(), '/', '_');
        Save(folder, reader->second, flat, film ? FirstFrames(std::move(bytes)) : bytes);
    }
}

void SaveImages(const fs::path& folder)
{
    const BitmapIO::Image picture = Testing::DetailedPicture(16, 16, true);
    std::vector<BitmapIO::FileBytes> files(10);
    const bool saved = BitmapIO::SavePNG(picture, files[0], true) &&
                       BitmapIO::SavePNG(picture, files[1], false, BitmapIO::Channel::Green) &&
                       BitmapIO::SaveJPEG(picture, files[2], 50) && BitmapIO::SaveJPEG2000(picture, files[3], 2) &&
                       BitmapIO::SaveTGA(picture, files[4]) &&
                       BitmapIO::SaveDDS(picture, files[5], Engine::Graphics::DxtVariant::DXT1) &&
                       BitmapIO::SaveDDS(picture, files[6], Engine::Graphics::DxtVariant::DXT5) &&
                       BitmapIO::SaveQIMG(picture, files[7]) && BitmapIO::SavePVR(picture, files[8], false) &&
                       BitmapIO::SavePVR(picture, files[9], true);
    if (!saved)
        throw Engine::CException("A picture cannot be saved");
    const char* names[] = {"rgba.png", "grey.png", "photo.jpg", "photo.jp2", "plain.tga",
                           "dxt1.dds", "dxt5.dds", "own.qimg",  "two.pvr",   "four.pvr"};
    for (size_t i = 0; i < std::size(names); ++i)
        Save(folder, "image", names[i], files[i]);

    const auto bitmap = Engine::MakeRef<Engine::Graphics::CBitmap>();
    bitmap->GetData() = picture;
    fs::create_directories(folder / "image");
    if (!bitmap->SaveBMP((folder / "image" / "plain.bmp").string()))
        throw Engine::CException("A BMP file cannot be saved");
}

void SavePackages(const fs::path& folder)
{
    for (const bool scrambled : {false, true})
    {
        for (const bool substituted : {false, true})
        {
            Authoring::CPackageWriter writer({.scrambleIndex = scrambled, .substituteEntries = substituted});
            writer.Add("a.txt", "some text");
            writer.Add("Sub/B.xml", "<a b='1'/>");
            writer.Add("empty", "");
            Save(folder, "package", fmt::format("p{}{}.pak", int(scrambled), int(substituted)), writer.ToBytes());
        }
    }
}

void SaveConfig(const fs::path& folder)
{
    Testing::SavedPlayers saved;
    CGamePlayerProfile& ada = saved.Add("Ada");
    ada.storySave.Write("chapter", 7);
    ada.storyChapterIndex = 2;
    CGamePlayerProfile& bo = saved.Add("Bo");
    bo.freePlay = true;
    bo.freePlaySaves[1].Write("free", 4);
    saved.profiles.SetActiveProfile(&bo);

    Engine::CMemoryStream stored;
    Engine::CMemoryStream body;
    Engine::CArchive archive(body, Engine::CArchive::Mode::Write);
    if (!saved.file.SaveToMemory(stored) || !saved.file.Serialize(archive, CGameConfigFile::kVersion))
        throw Engine::CException("The configuration cannot be saved");
    Save(folder, "config", "stored.cfg", stored.Bytes());
    Save(folder, "config", "body", body.Bytes());
}

void SaveDemo(const fs::path& folder)
{
    Engine::CMemoryStream stream;
    Engine::CArchive archive(stream, Engine::CArchive::Mode::Write);
    Engine::DemoHeader header{.seed = 42};
    archive.Serialize(header);
    Engine::DemoInputState before;
    Engine::DemoInputState after = before;
    after.mouse.x = 30;
    after.mouse.y = 40;
    std::vector<Engine::CDemoCommand> commands = {
        Engine::CDemoCommandTickBegin{},
        Engine::CDemoCommandGraphicsMode{.gameWidth = 800, .gameHeight = 600, .flags = 2},
        Engine::CDemoCommandInput::Between(before, after),
        Engine::CDemoCommandStep{.time = 0.5, .length = 0.25, .lastStep = false},
        Engine::CDemoCommandUpdate{.time = 0.5, .length = 0.25},
        Engine::CDemoCommandSyncRandom{.drawCount = 3},
        Engine::CDemoCommandDraw{},
        Engine::CDemoCommandFrameEnd{.time = 0.75, .length = 0.25},
    };
    for (Engine::CDemoCommand& command : commands)
        Engine::SerializeDemoCommand(archive, command, header.version);
    Save(folder, "demo", "application.demo", stream.Bytes());
}

// The save records of one chapter of the bundled game, taken at the moments of its walkthrough.
void SaveChapterRecords(const fs::path& folder)
{
    Testing::GameRunner game;
    game.Start("move_to_game='1' move_to_game_chapter='4'");
    Testing::Player player(game);
    int moment = 0;
    Testing::PlayChapter1(player, [&](std::string_view name) {
        game.App().SaveGameState();
        const Engine::CMemoryStream& record = game.App().GetCurrentProfile()->GetCurrentSave();
        Save(folder, "chapter_save", fmt::format("{:02}-{}", moment++, name), record.Bytes());
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s FOLDER [PACKAGE...]\n", argv[0]);
        return 2;
    }
    try
    {
        // Absolute, since the game moves into its own folder when it starts.
        const fs::path folder = fs::absolute(argv[1]);
        for (int i = 2; i < argc; ++i)
            SaveEntries(folder, argv[i]);
        SaveImages(folder);
        SavePackages(folder);
        SaveConfig(folder);
        SaveDemo(folder);
        SaveChapterRecords(folder);
    }
    catch (const Engine::CException& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
