#pragma once

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace Testing
{
/// Collects what is logged for as long as it lives.
class CapturedLog
{
public:
    CapturedLog() { Restart(); }
    ~CapturedLog()
    {
        Engine::CLog::Instance().Close();
        Engine::CLog::Instance().SetCloseAfterEachWrite(false);
    }

    std::string Text() const { return m_folder.ReadText(kName); }

    /// The text so far, which is then forgotten.
    std::string Take()
    {
        std::string text = Text();
        Restart();
        return text;
    }

private:
    static constexpr std::string_view kName = "captured.log";

    void Restart()
    {
        Engine::CLog::Instance().SetCloseAfterEachWrite(true);
        Engine::CLog::Instance().Open(m_folder.Path(kName), false);
    }

    TempFolder m_folder;
};
} // namespace Testing
