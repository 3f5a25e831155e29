#include "engine/core/directx_drivers.h"
#include "tests/support/captured_log.h"
#include "tests/support/manual_sound_device.h"
#include "tests/support/matchers.h"

using namespace Engine;
using testing::HasSubstr;

TEST(DirectXDrivers, NamesResults)
{
    EXPECT_EQ(DXErrorName(Platform::DeviceResult{0x88760868}), "D3DERR_DEVICELOST");
    EXPECT_EQ(DXErrorName(Platform::DeviceResult{0x123}), "0x00000123");
}

TEST(DirectXDrivers, SharesTheSoundDeviceUntilItsLastUserIsDone)
{
    Testing::ManualSoundDevice device;
    const Testing::CapturedLog log;
    CDirectXDrivers drivers;
    ASSERT_TRUE(drivers.DSInit());
    ASSERT_TRUE(drivers.DSInit());
    drivers.DSDone();
    const std::string text = log.Text();
    EXPECT_THAT(text, AllOf(HasSubstr("DirectSoundCreate(...) : S_OK"), Not(HasSubstr("Release"))));
    EXPECT_EQ(text.find("DirectSoundCreate"), text.rfind("DirectSoundCreate"));

    drivers.DSDone();
    EXPECT_THAT(log.Text(), HasSubstr("m_pDS->Release() : 0"));
}

TEST(DirectXDrivers, AMissingSoundDeviceIsOnlyAFailedLoadAndIsTriedAgain)
{
    Testing::ManualSoundDevice device;
    device.Unplug();
    const Testing::CapturedLog log;
    CDirectXDrivers drivers;
    EXPECT_FALSE(drivers.DSInit());
    EXPECT_FALSE(drivers.DSInit());
    drivers.DSDone();

    const std::string text = log.Text();
    const std::string failure = "LoadLibrary(\"dsound.dll\") : FAILED";
    EXPECT_NE(text.find(failure), text.rfind(failure)) << text;
    EXPECT_THAT(text, AllOf(Not(HasSubstr("DirectSoundCreate")), Not(HasSubstr("Release"))));
}
