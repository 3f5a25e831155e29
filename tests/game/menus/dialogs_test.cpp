#include "engine/core/player_profiles.h"
#include "engine/graphics/graphics.h"
#include "engine/sound/sound_manager.h"
#include "game/common/game_config_file.h"
#include "game/common/menu/options_dialog.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/support/common/saved_players.h"

using namespace Engine;
using namespace Testing;
using Platform::VirtualKey;
using testing::ElementsAre;

namespace
{

class MenuDialogsTest : public MenuTest
{
protected:
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int index = 0; index < game.App().GetProfiles().GetCount(); ++index)
            names.emplace_back(game.App().GetProfiles().GetProfile(index).GetName());
        return names;
    }
    void ClearEdit()
    {
        game.PressKey(VirtualKey::End);
        for (int count = 0; count < 12; ++count)
            game.PressKey(VirtualKey::Backspace);
    }
    void AddPlayer(std::u16string_view name)
    {
        Press(MainControl::ChangePlayer);
        Press(ProfilesControl::Create);
        EnterName(name);
    }
    void ClickFirstRow()
    {
        game.Click(game.FindControl(ProfilesControl::List)->GetScreenRect().TopLeft() + CPoint(50, 10));
    }
    void DragToStart(int32_t slider)
    {
        const CRect rect = game.FindControl(slider)->GetScreenRect();
        game.MoveMouse(rect.TopLeft() + rect.Size() / 2);
        game.PressButton();
        game.MoveMouse({0, rect.top});
        game.ReleaseButton();
    }
    ConfigOptions& Options() const { return game.App().GetConfigFile().GetOptions(); }
    /// What a game killed now would find on its next start.
    std::vector<std::string> NamesOnDisk() const
    {
        SavedPlayers saved;
        std::vector<std::string> names;
        if (!saved.file.Load(game.App().GetConfigPath().AsView()))
            return names;
        for (int index = 0; index < saved.profiles.GetCount(); ++index)
            names.emplace_back(saved.Player(index).GetName());
        if (const CGamePlayerProfile* active = saved.Active())
            names.push_back("active " + std::string(active->GetName()));
        return names;
    }
};

TEST_F(MenuDialogsTest, FirstPlayerSignsIn)
{
    Start();
    Look("first-profile");
    EXPECT_EQ(TextOf(FirstProfileControl::Edit), LocaleText("FIRST_PROFILE_NAME"));
    Press(MainControl::Options);
    EXPECT_FALSE(Shows(OptionsControl::Ok));

    EnterName(u"  ");
    EXPECT_EQ(TextOf(FirstProfileControl::Message), LocaleText("PROFILE_NAME_SHORT"));
    EnterName(u"Ada %s 123456789");
    EXPECT_THAT(Names(), ElementsAre("Ada %s 123"));
    EXPECT_EQ(TextOf(MainControl::Welcome), "Welcome, Ada %s 123. ");
    EXPECT_TRUE(IsEnabled(MainControl::Play));
    Look("main");
}

TEST_F(MenuDialogsTest, FirstProfileDialogPlaysAsTheNewPlayerWhateverTheOthersAreCalled)
{
    StartAs(u"Ada");
    AddPlayer(u"Bo");
    game.App().GetProfiles().SetActiveProfile(nullptr);
    Return();
    EnterName(u"ADA");
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Ada", "Bo", "ADA", "active ADA"));
    EXPECT_EQ(TextOf(MainControl::Welcome), "Welcome, ADA. ");
}

TEST_F(MenuDialogsTest, PlayersAreCreatedRenamedSelectedAndDeleted)
{
    StartAs(u"Ada");
    Press(MainControl::ChangePlayer);
    EXPECT_FALSE(IsEnabled(ProfilesControl::Delete));
    Press(ProfilesControl::Create);
    EnterName(u"aDA");
    Look("name-taken");
    EXPECT_EQ(TextOf(NameControl::Message), LocaleText("PROFILE_NAME_EXISTS"));
    ClearEdit();
    EnterName(u"Bo");
    EXPECT_EQ(TextOf(MainControl::Welcome), "Welcome, Bo. ");
    EXPECT_FALSE(Shows(ProfilesControl::List));

    // Renaming minds the case of the letters.
    Press(MainControl::ChangePlayer);
    Press(ProfilesControl::Rename);
    EXPECT_EQ(TextOf(NameControl::Edit), "Bo");
    ClearEdit();
    EnterName(u"Ada");
    EXPECT_EQ(TextOf(NameControl::Message), LocaleText("PROFILE_NAME_EXISTS"));
    ClearEdit();
    EnterName(u"ada");
    Look("profiles");
    ClickFirstRow();
    Press(ProfilesControl::Select);
    EXPECT_EQ(TextOf(MainControl::Welcome), "Welcome, Ada. ");

    Start();
    EXPECT_THAT(Names(), ElementsAre("Ada", "ada"));
    Press(MainControl::ChangePlayer);
    Press(ProfilesControl::Delete);
    Look("delete");
    Press(DeleteControl::No);
    Press(ProfilesControl::Create);
    Press(NameControl::Cancel);
    Press(ProfilesControl::Delete);
    Press(DeleteControl::Yes);
    EXPECT_THAT(Names(), ElementsAre("ada"));
    EXPECT_EQ(Profile().GetName(), "ada");
}

TEST_F(MenuDialogsTest, EveryChangeOfPlayersIsOnDiskAtOnce)
{
    StartAs(u"Ada");
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Ada", "active Ada"));
    AddPlayer(u"Bo");
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Ada", "Bo", "active Bo"));
    Press(MainControl::ChangePlayer);
    Press(ProfilesControl::Rename);
    ClearEdit();
    EnterName(u"Cy");
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Ada", "Cy", "active Cy"));
    Press(ProfilesControl::Delete);
    Press(DeleteControl::Yes);
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Ada", "active Ada"));
}

TEST_F(MenuDialogsTest, SixPlayersFillTheBook)
{
    StartAs(u"Ada");
    for (const char16_t* name : {u"Bo", u"Cyprian", u"Dagny", u"WWWWWWWWWWWW", u"Åsa"})
        AddPlayer(name);
    Press(MainControl::ChangePlayer);
    Look("six-players");
    EXPECT_EQ(Names().size(), 6u);
    EXPECT_FALSE(IsEnabled(ProfilesControl::Create));
}

TEST_F(MenuDialogsTest, OptionsAreHeardAtOnceButStoredOnlyByOk)
{
    StartAs(u"Ada");
    const ConfigOptions before = Options();
    Press(MainControl::Options);
    Look("options");
    DragToStart(OptionsControl::MusicVolume);
    Press(OptionsControl::CustomCursor);
    EXPECT_EQ(Sound::CSoundManager::Instance().GetMasterVolume(Sound::SoundCategory::Music), 0.0f);
    Press(OptionsControl::Cancel);
    EXPECT_EQ(Options(), before);

    Press(MainControl::Options);
    Press(OptionsControl::CustomCursor);
    Look("options-changed");
    Press(OptionsControl::Ok);
    Start();
    EXPECT_EQ(Options().musicVolume, 0.0f);
    EXPECT_FLOAT_EQ(Options().effectsVolume, before.effectsVolume);
    EXPECT_NE(Options().customCursor, before.customCursor);
}

TEST_F(MenuDialogsTest, OkKeepsTheDisplayThatAltEnterChose)
{
    StartAs(u"Ada");
    const bool before = game.App().GetGraphics().IsFullscreen();
    Press(MainControl::Options);
    game.Events().Post(Platform::Event::Kind::AltEnter);
    game.Tick();
    Press(OptionsControl::Ok);
    EXPECT_FALSE(game.FindControl(OptionsControl::Ok));
    EXPECT_NE(game.App().GetGraphics().IsFullscreen(), before);
}

TEST_F(MenuDialogsTest, ClicksLandAfterTheDisplayHasChanged)
{
    StartAs(u"Ada");
    const bool before = game.App().GetGraphics().IsFullscreen();
    Press(MainControl::Options);
    Press(OptionsControl::FullScreen);
    Press(OptionsControl::Ok);
    EXPECT_NE(game.App().GetGraphics().IsFullscreen(), before);
    EXPECT_NE(Options().fullScreen, before);
    Look("other-display");
    Press(MainControl::Exit);
    EXPECT_TRUE(IsEnabled(ExitControl::Yes));
}

TEST_F(MenuDialogsTest, ExitAsksFirst)
{
    StartAs(u"Ada");
    Press(MainControl::Exit);
    Look("exit");
    Press(ExitControl::No);
    EXPECT_FALSE(game.HasQuit());
    Press(MainControl::Exit);
    Press(ExitControl::Yes);
    EXPECT_TRUE(game.HasQuit());
}

} // namespace
