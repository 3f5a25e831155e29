#pragma once

#include <cstdint>
#include <string>

namespace Platform
{
struct SystemVersion
{
    int major = 0;
    int minor = 0;
    int build = 0;
    /// What the distribution appends to the three numbers.
    std::string patch;
};

/// In bytes.
struct MemoryStatus
{
    uint64_t totalPhysical = 0;
    uint64_t availablePhysical = 0;
    uint64_t totalSwap = 0;
    uint64_t availableSwap = 0;
};

struct LocalTime
{
    int year = 0;
    /// From 1.
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int minutesAheadOfGmt = 0;
};

SystemVersion GetSystemVersion();
MemoryStatus GetMemoryStatus();
LocalTime GetLocalTime();

/// The user's language as two small letters, such as "de"; empty when none is set.
std::string GetUserLanguage();
} // namespace Platform
