/*
 * Ends a level: Initial compares the score with the level's three thresholds and opens the success
 * or the fail page. Succeed records the medal, pays the gold, unlocks the next level and saves,
 * while Fail pays nothing and shows what each medal would have earned. Pay grants the coins and
 * starts the count-up of the wallet, and DoubleComplete uses it a second time. Two level numbers
 * are compared: Game().NowLevel is the level played, Record().NowLevel the newest one unlocked.
 */
#include "game/screens/result/UIBalanceView.h"

#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/services/AnalyticsEventManager.h"
#include "game/foundation/ui/UIManager.h"

namespace game {
namespace {

constexpr int kCountUpSteps = 20;
constexpr int kLevelsBetweenRatePrompts = 10;

// A score equal to a threshold reaches it. With 10, 20 and 30 for copper, silver and gold, 25
// gives silver and 9 gives no medal.
MedalNumber MedalFor(int score, const Stage& stage) {
    if (score < stage.Copper) return kNoMedal;
    return score >= stage.Gold ? kGoldMedal : score >= stage.Sliver ? kSilverMedal : kCopperMedal;
}

// The one of three that belongs to the medal.
template <class T>
T ByMedal(int medal, T gold, T silver, T copper) {
    // Whatever is neither gold nor silver falls to copper, so this is meant for use after a
    // success.
    return medal == kGoldMedal ? gold : medal == kSilverMedal ? silver : copper;
}

void Leave(std::string_view scene) {
    PlaySound(AudioType::Click);
    Game().ShowInterstitialAds();
    Game().LoadScene(scene);
}

void PlayLevel() {
    Game().TakeLevelRules();
    Leave("LoadScene");
}

}  // namespace

void UIBalanceView::OnFirstFrame() {
    for (const auto& button : {btn_Start, btn_NextLevel}) button->onClick.Add(this, [this] { StartGame(); });
    for (const auto& button : {btn_SuccessBack, btn_FailBack}) button->onClick.Add(this, [this] { Back(); });
    btn_OneMore->onClick.Add(this, [this] { OneMoreTime(); });
    btn_Double->onClick.Add(this, [this] { Double(); });
    // The resting places must be read before Initial, since ShowPage moves a title 1000 to the
    // left of its own.
    initSuccessPos = SuccessTitle->LocalPosition();
    initFailPos = FailTitle->LocalPosition();
    stageRewards = Game().ReadStageRewardList;
    Initial();
}

void UIBalanceView::Initial() {
    GameManager& game = Game();
    game.ArrowList.clear();
    game.CanBanlance = false;
    const Stage& stage = game.ReadStageList.at(game.NowLevel - 1);
    for (const auto& [text, threshold] :
         {std::pair(text_Gold, stage.Gold), {text_Sliver, stage.Sliver}, {text_Copper, stage.Copper}}) {
        text->SetNumber(threshold);
        text->SetColor(kWhite.WithAlpha(0));
    }
    Start("ShowAddScore", ShowAddScore());
    WhitchMedal = MedalFor(game.ThisNowScore, stage);
    const StageReward& reward = stageRewards.at(game.NowLevel - 1);
    WhitchMedal == kNoMedal ? Fail(reward) : Succeed(reward);
}

void UIBalanceView::ShowPage(SceneObject& page, SceneObject& title, Vec3 titlePos, Image& medal) {
    title.SetLocalX(titlePos.x - 1000);
    medal.Object().SetUniformScale(2);
    medal.SetAlpha(0);
    page.SetActive(true);
    AudioManager::Instance().ChangeBgm(AudioType::Medal, false);
    Animate(title).LocalX(titlePos.x, 0.5f).SetEase(Ease::OutBack);
    Animate(medal).Scale(1, 0.3f).SetEase(Ease::OutBounce);
    Animate(medal).Alpha(1, 0.5f);
}

void UIBalanceView::Succeed(const StageReward& reward) {
    SuccessMedal->sprite = ByMedal(WhitchMedal, GoldSprite, SliverSprite, CopperSprite);
    ShowPage(*page_Success, *SuccessTitle, initSuccessPos, *SuccessMedal);
    Animate(SuccessMedal).LocalAngles({0, 1080, 0}, 1);

    SaveData& record = Record();
    const int level = Game().NowLevel;
    if (level <= record.NowLevel) {
        // Talent comes only with the newest level, so a replay earns gold alone.
        const int talent = level == record.NowLevel ? reward.Skill : 0;
        int& stored = record.LevelMedal.at(level - 1);
        // A lower number is the better medal, so a replay overwrites only to improve.
        if (level == record.NowLevel || stored == kNoMedal || WhitchMedal < stored) stored = WhitchMedal;
        // This raises record.NowLevel, so the comparisons with it for talent and medal have to
        // come first.
        if (level == record.NowLevel) ClearNewestLevel();
        coins = ByMedal(WhitchMedal, reward.Gold, reward.Sliver, reward.Copper);
        record.PlayerSkill = SaturatingAdd(record.PlayerSkill, talent);
        text_AddGold->SetNumber(coins);
        text_AddTalent->SetNumber(talent);
    }
    Pay();
    ++Game().NowLevel;
    SaveManager::Save();
}

void UIBalanceView::ClearNewestLevel() {
    // The old number is the level just cleared: clearing 20 with gold logs "20Gold" and, as a
    // multiple of ten, can bring up the rating prompt.
    const int cleared = Record().NowLevel++;
    Game().logMissionPass(fmt::format("{}{}", cleared, ByMedal(WhitchMedal, "Gold", "Sliver", "Copper")));
    AnalyticsEventManager::Instance().StageEnd(ByMedal(WhitchMedal, 3, 2, 1));
    if (cleared % kLevelsBetweenRatePrompts == 0 && !Record().GetThanksReward) Start(AskForRating());
}

void UIBalanceView::Fail(const StageReward& reward) {
    ShowPage(*page_Fail, *FailTitle, initFailPos, *FailMedal);
    text_addGold->SetNumber(reward.Gold);
    text_addSliver->SetNumber(reward.Sliver);
    text_addCopper->SetNumber(reward.Copper);
    text_NowCoins->SetNumber(Record().PlayerGold);
    AnalyticsEventManager::Instance().StageEnd(0);
    Start(ShowThresholds());
}

void UIBalanceView::DoubleComplete() {
    if (!FirstTime(isDoubled)) return;
    // Succeed has paid the coins once already, so the label doubles but Pay adds the same sum
    // again: 50 reads as 100, and the wallet gains another 50.
    text_AddGold->SetNumber(SaturatingAdd(coins, coins));
    Pay();
    btn_Double->Object().SetActive(false);
    btn_Start->Object().SetActive(false);
    btn_NextLevel->Object().SetActive(true);
}

void UIBalanceView::Pay() {
    // The old tween drives nowCoins, so it is stopped before the wallet is read. That reading must
    // precede the grant, as the count starts from it: 200 to 250 for 50 coins.
    tween.Kill();
    nowCoins = Record().PlayerGold;
    GameManager::SetGetPlayerGold1(coins);
    Stop("WaitToShowAddCoins");
    Start("WaitToShowAddCoins", WaitToShowAddCoins());
}

Routine UIBalanceView::ShowAddScore() {
    targetScore = Game().ThisNowScore;
    // A score of 250 climbs in steps of 12 to 240 and then lands on 250. The minimum of 1 keeps
    // the loop moving for scores under 20.
    const int step = std::max(targetScore / kCountUpSteps, 1);
    for (int shown = step; shown < targetScore; shown += step) {
        text_Score->SetNumber(shown);
        co_await Seconds(0.02f);
    }
    text_Score->SetNumber(targetScore);
}

Routine UIBalanceView::WaitToShowAddCoins() {
    NeedShowCoins = Record().PlayerGold;
    tween = TweenValue(nowCoins, NeedShowCoins, 1.5f).SetEase(Ease::Linear);
    // The tween moves nowCoins and this loop prints it each frame. With nothing gained the loop is
    // skipped.
    while (nowCoins < NeedShowCoins) {
        text_NowCoins->SetNumber(nowCoins);
        co_await NextFrame();
    }
    text_NowCoins->SetNumber(NeedShowCoins);
}

Routine UIBalanceView::ShowThresholds() {
    const std::pair<Ref<Image>, Ref<Text>> rows[] = {
        {Gold, text_Gold}, {Sliver, text_Sliver}, {Copper, text_Copper}};
    for (const auto& row : rows) {
        Animate(row.first).LocalAngles({0, 720, 0}, 0.3f).SetEase(Ease::Linear);
        Animate(row.second).Alpha(1, 0.3f);
        co_await Seconds(0.1f);
    }
}

Routine UIBalanceView::AskForRating() {
    co_await Seconds(0.5f);
    UIManager::Instance().ShowUI("ThanksView");
}

BalanceViewHandler::BalanceViewHandler(UIBase& view) : ViewHandler(view) {
    View->OnClickStart = StartGame;
    View->OnClickOneMore = OneMoreTime;
    View->OnClickBack = Back;
    View->OnClickDouble = [this] { Double(); };
}

// After a success `NowLevel` is the next level already.
void BalanceViewHandler::StartGame() {
    Game().NowLevel < GameDefines::kLevelCount ? PlayLevel() : Back();
}

void BalanceViewHandler::OneMoreTime() {
    // After a failure NowLevel is still the level just played, so the last level can be tried
    // again.
    Game().NowLevel <= GameDefines::kLevelCount ? PlayLevel() : Back();
}

void BalanceViewHandler::Back() {
    Leave("Select");
}

}  // namespace game
