/*
 * Goes through the settings pages in the hub and compares the stored record with what the hub and
 * a restarted game show. Tapping an avatar stores nothing until its select button is tapped, and a
 * typed name is looked for in the hub once the pages are closed.
 */
#include "engine/core/Files.h"
#include "game/screens/hub/HubTest.h"
#include "game/screens/settings/UISettingView.h"

namespace game {
namespace {

using playtest::Driver;
using SettingsTest = HubTest;

TEST_F(SettingsTest, OnlyAConfirmedAvatarAndATypedNameAreTaken) {
    Enter(5);
    Tap({"Settings", "Avatar", "3/Button", "7/Button"});
    EXPECT_FALSE(Driver::CanTap("3/SelectButton"));
    EXPECT_EQ(Record().PlayerIcon, "None");
    // Avatar 3 is tapped after 7 was confirmed but is not confirmed itself, so 7 stays.
    Tap({"7/SelectButton", "3/Button", "Done", "Close"});
    EXPECT_EQ(hub->NowAvatar->sprite->Name(), "7");
    EXPECT_EQ(Record().PlayerName, "None");

    Tap({"Settings", "Avatar", "0/Button", "0/SelectButton", "Done", "Profile/Name"});
    driver->Type("Robin");
    Tap({"Close"});
    EXPECT_EQ(Record().PlayerIcon, "None");
    EXPECT_EQ(hub->PlayerName->GetText(), "Robin");
}

TEST_F(SettingsTest, WhatWasBoughtAndChosenIsThereAfterARestart) {
    const std::string name = "弓箭手 \"O'Neil\" \\ {0}\t\x01" + std::string(3000, 'W');
    const TemporaryFolder folder;
    playtest::Setup setup;
    setup.game.dataFolder = folder.Path();
    // Only the first run is given gold and a skill point; the second has to find everything in the
    // folder.
    playtest::Setup first = setup;
    first.prepare = [](SaveData& record) { record.PlayerGold = 1000, record.PlayerSkill = 1; };
    Enter(5, first);
    // The starting 1000 and the 500 from mission 10001 make exactly the 1500 that the bow costs.
    Tap({"Missions", "10001/ClickButton", "Close", "Equip", "Buy", "Talents", "FORCE"});
    Tap({"Settings", "Music/Switch", "Avatar", "4/Button", "4/SelectButton", "Done", "Profile/Name"});
    driver->Type(name);
    Tap({"Close"});
    EXPECT_THAT(Files::Read(folder.Path() + "/log.txt").value(),
                testing::HasSubstr(R"(error 弓箭手 "O'Neil" \\ {0}\t\x01WWW)"));

    driver.reset();
    driver.emplace(setup);
    Tap({"Play", "Settings"});
    EXPECT_EQ(GetUI<UISelectView>()->PlayerName->GetText(), name);
    EXPECT_EQ(Game().BowID(), 1);
    EXPECT_EQ(Record().Force, 1);
    EXPECT_TRUE(Record().taskDatas[0].isOpen);
    driver->Step();
    const UISettingView& view = *GetUI<UISettingView>();
    EXPECT_EQ(view.Avatar->sprite->Name(), "4");
    EXPECT_EQ(view.btn_Volume->Face().sprite, view.ValumeClose);
    EXPECT_EQ(view.btn_Effect->Face().sprite, view.SoundOpen);
    // The driver belongs to the fixture and would outlive the local folder it works in, so it goes
    // first.
    driver.reset();
}

TEST_F(SettingsTest, TheRatePromptPaysForTheFirstYesAndLeadsToTheStore) {
    Enter(5, {.prepare = [](SaveData& record) { record.GetThanksReward = false; }});
    const SceneObject& prompt = UIManager::Instance().ShowUI("ThanksView");
    // Yes is tapped twice, yet the reward stays at 10 diamonds.
    Tap({"Yes", "Review/Panel/Close", "Yes", "Rate"});
    EXPECT_EQ(Record().PlayerDiamond, 10);
    EXPECT_FALSE(prompt.IsActive());
    EXPECT_EQ(driver->Logged("Store page: /store/apps/details?id="), 1);
}

}  // namespace
}  // namespace game
