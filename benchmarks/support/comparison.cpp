#include "benchmarks/support/comparison.h"

#include <fmt/format.h>
#include <map>
#include <optional>
#include <vector>

namespace Bench
{
namespace
{

constexpr int kRepetitions = 7;
constexpr double kSecondsPerRepetition = 0.15;
constexpr const char* kYardstickSuffix = " (yardstick)";

struct Comparison
{
    std::string name;
    double limit;
    /// The ratio is the yardstick's time over ours, and the limit a lower one.
    bool speedUp = false;
    std::optional<double> budgetSeconds;
};

std::vector<Comparison>& Comparisons()
{
    static std::vector<Comparison> comparisons;
    return comparisons;
}

/// Keeps the best time of each benchmark: whatever else the machine does can only add to it.
class CBestTimes : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.error_occurred)
            {
                fmt::print("{}: {}\n", run.run_name.function_name, run.error_message);
                m_failed = true;
            }
            else if (run.run_type == Run::RT_Iteration)
            {
                const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
                double& best = m_seconds.try_emplace(run.run_name.function_name, seconds).first->second;
                best = std::min(best, seconds);
            }
        }
    }

    bool HasFailure() const { return m_failed; }

    std::optional<double> Find(const std::string& name) const
    {
        const auto found = m_seconds.find(name);
        return found != m_seconds.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    std::map<std::string, double> m_seconds;
    bool m_failed = false;
};

void Register(const std::string& name, Function function)
{
    benchmark::RegisterBenchmark(name.c_str(), std::move(function))
        ->UseRealTime()
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions);
}

std::string FormatTime(double seconds)
{
    if (seconds < 1e-6)
        return fmt::format("{:.1f} ns", seconds * 1e9);
    return seconds < 1e-3 ? fmt::format("{:.2f} us", seconds * 1e6) : fmt::format("{:.2f} ms", seconds * 1e3);
}

/// Prints nothing for what was filtered out. False when the limit is missed.
bool PrintRow(const Comparison& comparison, const CBestTimes& times)
{
    const std::optional<double> ours = times.Find(comparison.name);
    const std::optional<double> yardstick =
        comparison.budgetSeconds ? comparison.budgetSeconds : times.Find(comparison.name + kYardstickSuffix);
    if (!ours || !yardstick)
        return true;

    const double ratio = comparison.speedUp ? *yardstick / *ours : *ours / *yardstick;
    const bool met = comparison.speedUp ? ratio >= comparison.limit : ratio <= comparison.limit;
    const std::string limit = fmt::format("{} {:.2f}", comparison.speedUp ? ">=" : "<=", comparison.limit);
    fmt::print("{:<52} {:>12} {:>12} {:>9.2f} {:>11}  {}\n", comparison.name, FormatTime(*ours), FormatTime(*yardstick),
               ratio, limit, met ? "ok" : "MISSED");
    return met;
}

void AddPair(Comparison comparison, Function ours, Function yardstick)
{
    Register(comparison.name, std::move(ours));
    Register(comparison.name + kYardstickSuffix, std::move(yardstick));
    Comparisons().push_back(std::move(comparison));
}

} // namespace

void AtMost(const std::string& name, double limit, Function ours, Function yardstick)
{
    AddPair({.name = name, .limit = limit}, std::move(ours), std::move(yardstick));
}

void FasterBy(const std::string& name, double factor, Function ours, Function yardstick)
{
    AddPair({.name = name, .limit = factor, .speedUp = true}, std::move(ours), std::move(yardstick));
}

void Within(const std::string& name, double seconds, Function ours)
{
    Register(name, std::move(ours));
    Comparisons().push_back({.name = name, .limit = 1, .budgetSeconds = seconds});
}

int Run(int argc, char** argv)
{
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    CBestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();

    bool allMet = !times.HasFailure();
    for (const Comparison& comparison : Comparisons())
        allMet &= PrintRow(comparison, times);
    return allMet ? 0 : 1;
}

} // namespace Bench
