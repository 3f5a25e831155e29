#include "engine/core/log.h"

#include <ctime>

namespace Engine
{
namespace
{

constexpr char kUtf8Signature[] = "\xEF\xBB\xBF";
constexpr char kIndentation[] = "    ";

} // namespace

CLog& CLog::Instance()
{
    static CLog log;
    return log;
}

void CLog::Open(std::string_view path, bool append)
{
    Close();
    m_path = path;
    if (m_path.IsEmpty())
        return;

    m_file = std::fopen(m_path.c_str(), append ? "a" : "w");
    if (m_file && !append)
        std::fputs(kUtf8Signature, m_file);
    if (m_closeAfterEachWrite)
        CloseFile();
}

void CLog::Close()
{
    CloseFile();
    m_sections.clear();
    m_path.Empty();
}

void CLog::SetCloseAfterEachWrite(bool close)
{
    m_closeAfterEachWrite = close;
}

void CLog::BeginSection(std::string_view name)
{
    Write("[%s begin]\n", name);
    m_sections.emplace_back(name);
}

void CLog::EndSection()
{
    if (m_sections.empty())
        return;
    const CString name = std::move(m_sections.back());
    m_sections.pop_back();
    Write("[%s end]\n", name);
}

void CLog::SurveyInt(std::string_view key, int32_t value)
{
    if (m_statistics)
        WriteLine("SURVEY: %s = %d", key, value);
}

void CLog::SurveyFloat(std::string_view key, float value)
{
    if (m_statistics)
        WriteLine("SURVEY: %s = %f", key, value);
}

void CLog::SurveyStartSession()
{
    if (m_statistics)
        WriteLine("SURVEY: START_SESSION");
}

void CLog::Emit(const CString& message, Prefix prefix, std::string_view ending)
{
    if (!m_file && !m_path.IsEmpty() && m_closeAfterEachWrite)
        m_file = std::fopen(m_path.c_str(), "a");
    if (!m_file)
    {
        // Nor must a folder that may not be written to, where the log cannot even be made.
        if (!m_path.IsEmpty())
            std::fputs((message + ending).c_str(), stderr);
        return;
    }

    const CString text = message + ending;
    std::string_view rest = text;
    do
    {
        const size_t lineEnd = rest.find('\n');
        const size_t length = lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1;
        if (prefix == Prefix::Stamp)
            WriteStamp();
        std::fwrite(rest.data(), 1, length, m_file);
        rest.remove_prefix(length);
    } while (!rest.empty());

    // Each write goes to the file at once, so that a killed program keeps its last words. A full disk must not silence
    // them either, and a failed save is worth most then.
    if (std::fflush(m_file) != 0)
    {
        std::clearerr(m_file);
        std::fwrite(text.c_str(), 1, text.AsView().size(), stderr);
    }

    if (m_closeAfterEachWrite)
        CloseFile();
}

void CLog::WriteStamp()
{
    const std::time_t now = std::time(nullptr);
    if (const std::tm* local = std::localtime(&now))
        std::fprintf(m_file, "[%02d:%02d:%02d] ", local->tm_hour, local->tm_min, local->tm_sec);
    for (size_t level = 0; level < m_sections.size(); ++level)
        std::fputs(kIndentation, m_file);
}

void CLog::CloseFile()
{
    if (m_file)
        std::fclose(std::exchange(m_file, nullptr));
}

} // namespace Engine
