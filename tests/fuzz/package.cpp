// A package: mounted as the game mounts its packages, then every entry read through the file manager.

#include "engine/core/file_manager.h"
#include "engine/core/pak_file.h"
#include "tests/fuzz/fuzz_input.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Fuzzing::ContentFolder folder;
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        const std::string path = folder.Write("input.pak", bytes);
        Engine::CFileManager& files = Engine::CFileManager::Instance();
        files.Reset();
        Engine::CPakFile package;
        if (!files.AddPakFile(path) || !package.Open(path))
            return;
        std::vector<uint8_t> buffer;
        for (const auto& [name, entry] : package.GetEntries())
        {
            Engine::CFile file;
            if (!file.Open(name))
                continue;
            buffer.resize(static_cast<size_t>(file.Size()));
            file.Read(buffer.data(), file.Size());
            file.Seek(file.Size() / 2);
            file.Read(buffer.data(), file.Size());
        }
    });
    return 0;
}
