#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace Bench
{

using Function = std::function<void(benchmark::State&)>;

/// Ours may take at most `limit` times as long as the yardstick.
void AtMost(const std::string& name, double limit, Function ours, Function yardstick);
/// The yardstick must take at least `factor` times as long as ours.
void FasterBy(const std::string& name, double factor, Function ours, Function yardstick);
/// One iteration may take at most so many seconds.
void Within(const std::string& name, double seconds, Function ours);

/// Runs what was named, prints a row for each, and returns the exit code: 1 when a limit was missed.
int Run(int argc, char** argv);

} // namespace Bench
