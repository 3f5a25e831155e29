#pragma once

#include "engine/core/exception.h"

#include <cstdio>
#include <vector>

namespace Engine
{

/// The process-wide text log. It drops everything until it is opened, and never fails. One thread writes at a time.
/// Every write reaches the file at once; what the file cannot take goes to standard error.
class CLog
{
public:
    static CLog& Instance();

    /// Starts a new file, or goes on with the old one. An empty path switches the log off.
    void Open(std::string_view path, bool append);
    void Close();
    const CString& GetPath() const { return m_path; }

    /// Keeps the file closed between writes, so that a crash loses nothing.
    void SetCloseAfterEachWrite(bool close);
    void EnableStatistics(bool enable) { m_statistics = enable; }

    /// Write and WriteLine begin each line with the time and the indentation; Append and AppendLine go on with a line.
    template <class... Arguments>
    void Write(const char* format, const Arguments&... arguments)
    {
        Emit(FormatString(format, arguments...), Prefix::Stamp, "");
    }
    template <class... Arguments>
    void WriteLine(const char* format, const Arguments&... arguments)
    {
        Emit(FormatString(format, arguments...), Prefix::Stamp, "\n");
    }
    template <class... Arguments>
    void Append(const char* format, const Arguments&... arguments)
    {
        Emit(FormatString(format, arguments...), Prefix::None, "");
    }
    template <class... Arguments>
    void AppendLine(const char* format, const Arguments&... arguments)
    {
        Emit(FormatString(format, arguments...), Prefix::None, "\n");
    }

    void BeginSection(std::string_view name);
    void EndSection();

    /// Play statistics; written only while they are enabled.
    void SurveyInt(std::string_view key, int32_t value);
    void SurveyFloat(std::string_view key, float value);
    void SurveyStartSession();

private:
    enum class Prefix
    {
        None,
        Stamp,
    };

    void Emit(const CString& message, Prefix prefix, std::string_view ending);
    void WriteStamp();
    void CloseFile();

    CString m_path;
    std::FILE* m_file = nullptr;
    std::vector<CString> m_sections;
    bool m_closeAfterEachWrite = false;
    bool m_statistics = false;
};

/// A section of the log that ends with the scope.
class ScopedLogSection
{
public:
    explicit ScopedLogSection(std::string_view name) { CLog::Instance().BeginSection(name); }
    ScopedLogSection(const ScopedLogSection&) = delete;
    ~ScopedLogSection() { CLog::Instance().EndSection(); }
};

/// How a Get operation fails: the message goes to the log and is thrown.
template <class Exception = CException, class... Arguments>
[[noreturn]] void LogAndThrow(const char* format, const Arguments&... arguments)
{
    const CString message = FormatString(format, arguments...);
    CLog::Instance().WriteLine("%s", message);
    throw Exception(message);
}

} // namespace Engine
