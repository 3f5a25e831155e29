#pragma once

#include <string>

namespace Bench
{

struct ResidentSize
{
    /// The most that it held at once, and what it held at the end.
    long peakBytes = 0;
    long lastBytes = 0;
};

/// Runs the built game in that folder for so many seconds, then ends it. Throws CException when it ends by itself.
ResidentSize MeasureBuiltGame(const std::string& folder, const std::string& dataHome, double seconds);

} // namespace Bench
