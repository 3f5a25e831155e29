#include "tools/content/encoder.h"

#include "tools/content/element.h"

#include <random>

namespace Content
{
namespace
{

std::filesystem::path MakeScratchFolder()
{
    std::random_device random;
    for (;;)
    {
        auto folder = std::filesystem::temp_directory_path() / ("duskweave-content-" + std::to_string(random()));
        if (std::filesystem::create_directory(folder))
            return folder;
    }
}

std::string QuotedForShell(const std::filesystem::path& path)
{
    Engine::CString text = path.string();
    text.ReplaceAll("'", "'\\''");
    return fmt::format("'{}'", text.AsView());
}

} // namespace

Encoder::Encoder(std::string command)
    : m_command(std::move(command)), m_folder(MakeScratchFolder()),
      m_pipe(popen((m_command + " -o " + QuotedForShell(m_folder / "encoded") + " -").c_str(), "we"))
{
    if (!m_pipe)
        throw Engine::CException("cannot start '%s'", m_command);
}

Encoder::~Encoder()
{
    if (m_pipe)
        pclose(m_pipe);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::vector<uint8_t> Encoder::Finish()
{
    if (pclose(std::exchange(m_pipe, nullptr)) != 0)
        throw Engine::CException("'%s' has failed", m_command);
    const std::string file = ReadFile(m_folder / "encoded");
    return {file.begin(), file.end()};
}

} // namespace Content
