#pragma once

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace Testing
{

/// Opens the log for a scope, so that a test can read what is written to it.
class LogCapture
{
public:
    LogCapture() { Restart(); }
    ~LogCapture() { Engine::CLog::Instance().Close(); }

    /// What has been written since the last call.
    std::string Take()
    {
        Engine::CLog::Instance().Close();
        std::string text = m_folder.ReadText(kName);
        Restart();
        return text;
    }

private:
    static constexpr std::string_view kName = "test.log";

    void Restart() { Engine::CLog::Instance().Open(m_folder.Path(kName), false); }

    TempFolder m_folder;
};

} // namespace Testing
