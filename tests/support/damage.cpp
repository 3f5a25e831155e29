#include "tests/support/damage.h"

#include "engine/core/exception.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace Testing
{
namespace
{

constexpr size_t kMostTruncations = 4096;
constexpr int64_t kAbsurdKilobytes = 1024 * 1024;

/// The most address space that the process has ever had, which a huge allocation raises even when it is never touched.
int64_t PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmPeak:")
    {
    }
    int64_t kilobytes = 0;
    status >> kilobytes;
    return kilobytes;
}

void Feed(const FileReader& read, const std::vector<uint8_t>& bytes, const char* kind, size_t number)
{
    try
    {
        read(bytes);
    }
    catch (const Engine::CException&)
    {
    }
    catch (const std::exception& error)
    {
        ADD_FAILURE() << kind << ' ' << number << " threw " << error.what();
    }
}

void Damage(std::vector<uint8_t>& bytes, std::mt19937& random)
{
    constexpr uint32_t kTellingWords[] = {0, 1, 0xFFFF, 0x10000, 0x10000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

    const size_t position = random() % bytes.size();
    switch (random() % 3)
    {
    case 0:
        bytes[position] ^= static_cast<uint8_t>(1 << random() % 8);
        break;
    case 1:
        bytes[position] = static_cast<uint8_t>(random());
        break;
    default:
        std::memcpy(&bytes[position], &kTellingWords[random() % std::size(kTellingWords)],
                    std::min(sizeof(uint32_t), bytes.size() - position));
        break;
    }
}

} // namespace

void ExpectSurvivesDamage(std::span<const uint8_t> validFile, const FileReader& read, int damagedCopies)
{
    ASSERT_FALSE(validFile.empty());
    ASSERT_NO_THROW(read(validFile));
    const int64_t peakBefore = PeakKilobytes();

    const size_t stride = validFile.size() / kMostTruncations + 1;
    for (size_t length = 0; length < validFile.size(); length += stride)
        Feed(read, {validFile.begin(), validFile.begin() + length}, "the truncation to", length);

    for (int seed = 0; seed < damagedCopies; ++seed)
    {
        std::mt19937 random(seed);
        std::vector<uint8_t> bytes(validFile.begin(), validFile.end());
        for (int places = 1 + seed % 3; places > 0; --places)
            Damage(bytes, random);
        Feed(read, bytes, "the damage with seed", seed);
    }

    EXPECT_LT(PeakKilobytes() - peakBefore, kAbsurdKilobytes) << "a damaged file caused a huge allocation";
}

} // namespace Testing
