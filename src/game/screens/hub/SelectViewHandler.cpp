/*
 * Answers the buttons of the level map. Most of them play the click and open another view or
 * switch the tab. Starting a level takes two steps: `SelectStage` stores the chosen level in
 * `Game().NowLevel` and opens the confirmation page, and `StartGame` reads it back from there, so
 * a level must have been chosen before play is pressed.
 */
#include "game/screens/hub/SelectViewHandler.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/FirstScript.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/services/AdNetworkManager.h"
#include "game/foundation/services/AnalyticsEventManager.h"
#include "game/foundation/ui/UIManager.h"

namespace game {
namespace {

constexpr int kFiveArrowStageType = 1;

void Click() {
    PlaySound(AudioType::Click);
}

void ClickAndShow(std::string_view view) {
    Click();
    UIManager::Instance().ShowUI(view);
}

// Gives an empty tip when there are no rules, a fixed text for the five-arrow type, and otherwise
// a text with the rules' `Time` filled in.
std::string TipFor(const StageType* rules) {
    if (!rules) return {};
    return rules->Type == kFiveArrowStageType ? GameDefines::COMMON_1
                                              : fmt::format(GameDefines::COMMON_2, rules->Time);
}

}  // namespace

// Handlers that need the view capture this object, which must therefore live as long as the
// callbacks can be called; the others are plain functions.
SelectViewHandler::SelectViewHandler(UIBase& view) : ViewHandler(view) {
    View->OnClickSetting = ClickSetting;
    View->OnClickPvp = ClickPvp;
    View->OnClickEquip = [this] { ClickEquip(); };
    View->OnClickChart = ClickChart;
    View->OnClickCloseTips = CloseTips;
    View->OnClickCloseSure = [this] { CloseSure(); };
    View->OnClickSelectStage = [this] { SelectStage(); };
    View->OnClickPlay = StartGame;
    View->OnClickGoldAd = GoldAd;
    View->OnClickMission = Mission;
    View->OnClickChangePage = [this] { ChangePage(); };
    View->OnClickDaily = Daily;
}

void SelectViewHandler::ClickSetting() {
    ClickAndShow("SettingView");
}

void SelectViewHandler::ClickChart() {
    ClickAndShow("RankingView");
}

void SelectViewHandler::Mission() {
    ClickAndShow("MissionView");
}

void SelectViewHandler::Daily() {
    ClickAndShow("DailyView");
}

void SelectViewHandler::ClickPvp() {
    Click();
}

void SelectViewHandler::CloseTips() {
    Click();
}

void SelectViewHandler::GoldAd() {
    Game().ShowRewardVideo(RewardVideoKind::AddCoins);
    Click();
}

void SelectViewHandler::ClickEquip() const {
    Click();
    UIManager& manager = UIManager::Instance();
    // The shop is placed beside the bottom bar, under the same parent, and its sibling index
    // decides what it covers.
    manager.AddMianPanel(
        manager.ShowUIWithParent("ShoppingView", *View->m_Bottom->Parent(), UISelectView::kShopSiblingIndex));
    View->IconSet(UISelectView::kEquipmentTab);
}

void SelectViewHandler::ChangePage() const {
    Click();
    View->IconSet(UISelectView::kLevelsTab);
}

void SelectViewHandler::SelectStage() const {
    const SceneObject& node = *Pointer::Selected();
    const int level = GameHelp::CutInt(node.Name());
    // The lock is read from the sprite's asset name, so renaming the sprites of the map nodes can
    // open or close levels.
    const bool isLocked = node.Require<Image>().sprite->Name().find("Unlock") != std::string_view::npos;
    if (isLocked) return;

    Game().SetamePattern(GamePattern::Common);
    Click();
    View->HideRevealed();
    // This is the level chosen for play; the player's progress is `Record().NowLevel` and stays as
    // it is.
    Game().NowLevel = level;
    DescribeLevel(level);
    View->SurePage->SetActive(true);
    View->StartIenumInitEffect();
    if (FirstTime(Record().ClickLevelInfo)) Game().LogClickLevelInfo();
}

void SelectViewHandler::DescribeLevel(int level) const {
    // Levels count from 1 and the tables from 0. A level beyond either table makes `at` throw
    // before any text is changed.
    const Stage& scores = Game().ReadStageList.at(level - 1);
    const StageReward& reward = Game().ReadStageRewardList.at(level - 1);
    View->text_Stage->SetNumber(level);
    View->text_GoldScore->SetNumber(scores.Gold);
    View->text_SliverScore->SetNumber(scores.Sliver);
    View->text_CopperScore->SetNumber(scores.Copper);
    View->text_GoldAward->SetNumber(reward.Gold);
    View->text_SliverAward->SetNumber(reward.Sliver);
    View->text_CopperAward->SetNumber(reward.Copper);
    View->text_AddPoint->SetNumber(reward.Skill);
    View->TipsText->SetText(TipFor(Game().GetTilptext()));
}

// Takes back what `SelectStage` opened, stopping the effect before its page is hidden. The chosen
// level stays stored.
void SelectViewHandler::CloseSure() const {
    Click();
    View->StopInitEffect();
    View->SurePage->SetActive(false);
    View->HideRevealed();
}

void SelectViewHandler::StartGame() {
    Click();
    Game().SetamePattern(GamePattern::Common);
    // The rules are taken before the scene change that ends this method.
    Game().TakeLevelRules();
    if (FirstTime(Record().ClickLevelStart)) Game().LogClickStartGame();
    const std::string level = std::to_string(Game().NowLevel);
    GameManager::ShowDebug(level);
    AnalyticsEventManager::Instance().AnalyticsEvent("stage_start", {{"id", level}});
    Game().LoadScene("LoadScene");
}

}  // namespace game
