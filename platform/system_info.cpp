#include "platform/system_info.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Platform
{
SystemVersion GetSystemVersion()
{
    SystemVersion version;
    utsname system{};
    int length = 0;
    if (uname(&system) == 0 &&
        std::sscanf(system.release, "%d.%d.%d%n", &version.major, &version.minor, &version.build, &length) == 3)
        version.patch = system.release + length;
    return version;
}

MemoryStatus GetMemoryStatus()
{
    struct sysinfo info = {};
    if (sysinfo(&info) != 0)
        return {};
    const uint64_t unit = info.mem_unit;
    return {info.totalram * unit, (info.freeram + info.bufferram) * unit, info.totalswap * unit, info.freeswap * unit};
}

LocalTime GetLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(local.tm_gmtoff / 60)};
}

std::string GetUserLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* const value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view locale = value;
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        return language.size() == 2 ? std::string(language) : std::string();
    }
    return {};
}
} // namespace Platform
