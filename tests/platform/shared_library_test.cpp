#include "platform/shared_library.h"

#include <gtest/gtest.h>

namespace
{
using Answer = int();

TEST(SharedLibrary, IsLookedForBesideTheProgramAndNowhereElse)
{
    // The system's search path knows these; the program's folder holds neither.
    for (const char* elsewhere : {"libc.so.6", "libm.so.6"})
        EXPECT_FALSE(Platform::SharedLibrary().LoadFromBesideProgram(elsewhere)) << elsewhere;

    Platform::SharedLibrary probe;
    ASSERT_TRUE(probe.LoadFromBesideProgram("platform_probe.so"));
    ASSERT_NE(probe.Find<Answer>("ProbeAnswer"), nullptr);
    EXPECT_EQ(probe.Find<Answer>("ProbeAnswer")(), 42);
    EXPECT_EQ(probe.Find<Answer>("NoSuchFunction"), nullptr);
    probe.Unload();
    EXPECT_EQ(probe.Find<Answer>("ProbeAnswer"), nullptr);
}
} // namespace
