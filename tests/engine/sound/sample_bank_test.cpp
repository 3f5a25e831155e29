#include "engine/reflection/property_values.h"
#include "engine/sound/drivers/sound_group.h"
#include "engine/sound/sample_registry.h"
#include "engine/sound/value_list.h"
#include "tests/engine/sound/sound_rig.h"
#include "tests/support/captured_log.h"
#include "tests/support/manual_sound_device.h"
#include "tests/support/matchers.h"

using namespace Engine;
using namespace Engine::Sound;
using Testing::Heard;
using Testing::ThrowsWith;

namespace
{

class SampleBankTest : public testing::Test, protected Testing::SoundRig
{
protected:
    SampleBankTest()
    {
        Start();
        folder.WriteTone("ogg/a.wav", 300, 1.0);
        folder.WriteTone("ogg/b.wav", 700, 1.0);
        bank.SetFilePrefix("ogg/");
    }

    ~SampleBankTest() override { service.Stop(); }

    static CSampleRegistry& Registry() { return *CSoundManager::Instance().GetRegistry(); }

    Testing::ManualSoundDevice device;
};

} // namespace

TEST(ValueList, PicksAmongItsNumbersAndRanges)
{
    CRandom random(1);
    CValueList list(100);
    EXPECT_EQ(list.Pick(random), 100.0f);

    list.Parse(" -3 /\t-1.5,5");
    int fives = 0;
    for (int i = 0; i < 200; ++i)
    {
        const float value = list.Pick(random);
        fives += value == 5.0f;
        EXPECT_TRUE(value == 5.0f || (value > -3.0f && value < -1.5f)) << value;
    }
    EXPECT_NEAR(fives, 100, 25);

    for (const char* text : {"", "1,", "/1", "1//2", "1/2/3", "1 2", "+1", "1\n", "."})
        EXPECT_THROW(CValueList(0).Parse(text), CException) << text;
}

TEST_F(SampleBankTest, SaysWhatIsWrongWithADocument)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<sample id='a'/>", "Can't find attribute 'file'"},
        {"<noise/>", "Unknown element 'noise'"},
        {"<sample id='a' file='a'/><sample id='a' file='b'/>", "Duplicate sample found (ID = 'a')"},
        {"<music id='a' file='a'/><music id='a' file='b'/>", "Duplicate music found (ID = 'a')"},
        {"<sample id='a' file='f'/></part><part name='b'><music id='m' file='f'/>",
         "Duplicate file name found 'f' in sample 'm'"},
        {"</part><part name='game'>", "Sound part 'game' is duplicated"},
        {"<sample id='a' file='a' music_fade_depth='1' music_fade_volume='1'/>", "at the same time (ID='a')"},
    };
    for (const auto& row : cases)
    {
        EXPECT_THAT([&] { LoadBank(row.first); }, ThrowsWith(row.second));
        bank.Unload();
    }
    EXPECT_THAT([&] { LoadBank("", "", true); }, ThrowsWith("Sound part 'game' can't be found"));
}

TEST_F(SampleBankTest, SaysWhatAPartLacks)
{
    LoadBank("</part><part name='menu'><music id='m' file='a'/>");
    const auto game = LoadPart();
    const auto menu = LoadPart("menu");
    menu->PlayMusic("m");
    EXPECT_THAT([&] { bank.GetPart("Game"); }, ThrowsWith("Can't find sound part 'Game'"));
    EXPECT_THAT([&] { menu->PlayFX("m"); }, ThrowsWith("Can't find FX by id = 'm'"));
    EXPECT_THAT([&] { game->PlayMusic("m"); }, ThrowsWith("Can't find Music by id = 'm'"));
    EXPECT_THAT([&] { game->PlaySampleRef({"menu", "m"}); }, ThrowsWith("(found 'game', expected 'menu')"));
    EXPECT_THAT([&] { game->GetCurrentMusic(); }, ThrowsWith("Couldn't find Sample file 'ogg/a'"));

    bank.Unload();
    EXPECT_EQ(menu->GetCurrentMusic(), nullptr);
}

TEST_F(SampleBankTest, DeferredEffectsAreSilentUntilTheLoadTaskHasRun)
{
    LoadBank("<sample id='a' file='a'/><sample id='b' file='b'/>");
    const auto part = LoadPart("game", true);
    part->PlayFX("a");
    EXPECT_FALSE(part->IsFXPlaying("a"));

    const auto task = Registry().CreateLoadTask(LoadingMode::NonResident);
    Registry().CreateLoadTask(LoadingMode::Resident)->RunAll();
    task->Build();
    EXPECT_EQ(task->Count(), 2);
    task->Run(0);
    part->PlayFX("a");
    part->PlayFX("b");
    EXPECT_TRUE(part->IsFXPlaying("a"));
    EXPECT_FALSE(part->IsFXPlaying("b"));
}

TEST_F(SampleBankTest, SamplesAreSharedAndLeaveWithTheirLastUser)
{
    LoadBank("<sample id='a' file='a'/><music id='b' file='b'/>");
    auto first = LoadPart();
    auto second = LoadPart();
    second->Update(false);
    const auto sample = Registry().AcquireSample("OGG\\A", {});
    EXPECT_EQ(Registry().GetSamples().GetLoadCount("ogg/a"), 3);

    first.Reset();
    EXPECT_EQ(Registry().GetSamples().GetSize(), 2u);
    second.Reset();
    Registry().Release(sample);
    EXPECT_THAT([] { Registry().FindSafe("ogg/a"); }, ThrowsWith("Couln't find Sample file 'ogg/a'"));
}

TEST_F(SampleBankTest, AReloadChangesWhatLiveHandlesPlay)
{
    LoadBank("<sample id='x' file='a'/>");
    const auto part = LoadPart();
    LoadBank("<sample id='x' file='b' pan='50'/>", "", true);
    part->PlayFXEx("x", {.frequency = 1.5f, .pan = 0.7f});
    const std::vector<int16_t> heard = device.Advance(0.5);
    EXPECT_NEAR(Heard(heard, 1).Level(1050), 1.0, 0.01);
    EXPECT_EQ(Heard(heard, 0).Trimmed().Seconds(), 0.0);
}

TEST_F(SampleBankTest, WithoutADeviceTheSilentDriverTakesOver)
{
    Testing::CapturedLog log;
    device.Unplug();
    EXPECT_TRUE(service.Start());
    EXPECT_THAT(log.Take(), testing::HasSubstr("Switching to NoSound driver..."));

    LoadBank("<sample id='a' file='a'/><music id='b' file='b'/>");
    const auto part = LoadPart();
    part->PlayFX("a");
    part->PlayMusic("b");
    EXPECT_FALSE(part->IsFXPlaying("a"));
    EXPECT_TRUE(part->GetCurrentMusic()->GetGroup()->Play({}));
    EXPECT_EQ(part->GetCurrentMusic()->GetGroup()->GetRate(), 0);
    EXPECT_EQ(part->GetMusicLength(), 0.0);
    EXPECT_EQ(part->GetMusicProgress(true), 0.0);
}
