#include "engine/core/cpu_info.h"
#include "tests/support/captured_log.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::HasSubstr;

TEST(CpuInfo, ReadsFeaturesFromTheirLeaves)
{
    const struct
    {
        uint32_t signature, standard, extended, power, features;
    } cases[] = {
        {0, 1u << 4 | 1u << 23 | 1u << 26, 0, 0, 0x83},
        {0, 1u << 22, 1u << 31, 0, 0x410},
        {0, 1u << 25 | 1u << 29, 1u << 22 | 1u << 30, 0, 0x264},
        {0x00060F00, 0, 0, 0x06, 0x800},
        {0x00070F00, 0, 0, 0x06, 0},
        {0x00000F00, 0, 0, 0x82, 0},
        {0x00100F00, 0, 0, 0x80, 0x800},
        {0x00100F00, 0, 0, 0x06, 0},
    };
    for (const auto& each : cases)
    {
        const auto readLeaf = [&](uint32_t leaf) -> Platform::ProcessorLeaf {
            if (leaf == 1)
                return {.eax = each.signature, .edx = each.standard};
            return {.edx = leaf == 0x80000001 ? each.extended : each.power};
        };
        EXPECT_EQ(CCpuInfo::ReadFeatures(readLeaf), each.features) << &each - cases;
    }
}

TEST(CpuInfo, LogsOnlyWhatIsKnown)
{
    const Testing::CapturedLog log;
    CCpuInfo{.features = 0x842, .processorCount = 3}.Log();
    EXPECT_THAT(log.Text(), AllOf(HasSubstr("Number of Processors : 3\n"), HasSubstr("Features : MMX SSE\n"),
                                  Not(HasSubstr("Speed"))));
}
