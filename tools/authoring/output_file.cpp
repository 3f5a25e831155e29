#include "tools/authoring/output_file.h"

#include "engine/core/exception.h"

#include <fstream>

namespace Authoring
{

void SaveFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
    if (!file)
        throw Engine::CException("Unable to write '%s'", path.string());
}

} // namespace Authoring
