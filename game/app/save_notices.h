#pragma once

#include "engine/core/string.h"
#include "platform/files.h"

#include <optional>
#include <string_view>

class IGameServices;

/// What the player is told about their saves: a configuration file that could not be read and was set aside, and a
/// save that could not be written. Each is told once. A later save that is written makes the failure before it moot.
class SaveNotices
{
public:
    /// `aside` is the path under which the unreadable file was kept.
    void OnRefused(std::string_view aside) { m_refusedAside = aside; }
    /// `why` is the configuration's own account; None for a failure before anything was written.
    void OnSaved(bool saved, Platform::WriteFailure why);
    bool IsSaveFailing() const { return m_failing; }

    /// In the locale's words, naming the file and the folder. Empty when there is nothing to tell.
    Engine::CString Take(IGameServices& texts, std::string_view configPath);
    /// The same, without the locale, for a failure that nobody is left to be shown.
    static Engine::CString DescribeForLog(Platform::WriteFailure why, std::string_view configPath);

private:
    Engine::CString DescribeRefusal(IGameServices& texts, std::string_view configPath) const;
    static Engine::CString DescribeFailure(IGameServices& texts, Platform::WriteFailure why,
                                           std::string_view configPath);

    std::optional<Engine::CString> m_refusedAside;
    std::optional<Platform::WriteFailure> m_untold;
    bool m_failing = false;
};
