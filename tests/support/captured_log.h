#pragma once

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace Testing
{
/// Collects what is logged for as long as it lives.
class CapturedLog
{
public:
    CapturedLog()
    {
        Engine::CLog::Instance().Open(m_folder.Path("captured.log"), false);
        Engine::CLog::Instance().SetCloseAfterEachWrite(true);
    }
    ~CapturedLog() { Engine::CLog::Instance().Close(); }

    std::string Text() const { return m_folder.ReadText("captured.log"); }

private:
    TempFolder m_folder;
};
} // namespace Testing
