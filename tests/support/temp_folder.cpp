#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace Testing
{

TempFolder::TempFolder()
{
    std::random_device random;
    do
        m_path = std::filesystem::temp_directory_path() / ("duskweave-test-" + std::to_string(random()));
    while (!std::filesystem::create_directory(m_path));
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view text) const
{
    const std::filesystem::path path = Path(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string TempFolder::Write(std::string_view name, std::span<const uint8_t> bytes) const
{
    return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TempFolder::ReadText(std::string_view name) const
{
    std::ostringstream text;
    text << std::ifstream(Path(name), std::ios::binary).rdbuf();
    return text.str();
}

std::vector<uint8_t> TempFolder::ReadBytes(std::string_view name) const
{
    const std::string text = ReadText(name);
    return {text.begin(), text.end()};
}

} // namespace Testing
