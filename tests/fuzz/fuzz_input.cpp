#include "tests/fuzz/fuzz_input.h"

#include "engine/core/exception.h"
#include "engine/core/file_manager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <typeinfo>

namespace Fuzzing
{

void Read(Bytes input, const std::function<void(Bytes)>& reader)
{
    try
    {
        reader(input);
    }
    catch (const Engine::CException&)
    {
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "An exception of the wrong type escaped the reader: %s: %s\n", typeid(error).name(),
                     error.what());
        std::abort();
    }
}

ContentFolder::ContentFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dusk-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
    {
        std::perror("mkdtemp");
        std::abort();
    }
    m_path = pattern;
    Remount();
}

ContentFolder::~ContentFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void ContentFolder::Remount() const
{
    Engine::CFileManager& files = Engine::CFileManager::Instance();
    files.Reset();
    files.SetAllowLooseFiles(true);
    files.AddFolder(m_path);
}

void ContentFolder::MountGamePackages() const
{
    const char* game = std::getenv("DUSK_FUZZ_GAME");
    if (!game)
        return;
    for (const auto& entry : std::filesystem::directory_iterator(game))
    {
        if (entry.path().extension() == ".pak" && !Engine::CFileManager::Instance().AddPakFile(entry.path().string()))
        {
            std::fprintf(stderr, "Cannot mount '%s'\n", entry.path().c_str());
            std::abort();
        }
    }
}

std::string ContentFolder::Write(std::string_view name, Bytes bytes) const
{
    const std::string path = m_path + '/' + std::string(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace Fuzzing
