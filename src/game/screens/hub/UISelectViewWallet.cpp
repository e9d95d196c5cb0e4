#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/hub/UIGoldView.h"
#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

constexpr float kQuickCountSeconds = 0.5f;
constexpr float kSlowCountSeconds = 3;
// The pulse comes as the burst's icons set off for the counter.
constexpr float kPulseDelay = 1.5f;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseStepSeconds = 0.25f;

int CoinsFor(int medal, const StageReward& reward) {
    switch (medal) {
        case kGoldMedal: return reward.Gold;
        case kSilverMedal: return reward.Sliver;
        case kCopperMedal: return reward.Copper;
        default: return 0;
    }
}

}  // namespace

void UISelectView::FreshCoinsShow(int count, bool quiet) {
    couontTime = quiet ? kQuickCountSeconds : kSlowCountSeconds;
    Credit(Record().PlayerGold, count, *Gold, GorldAniTween, couontTime);
    if (!quiet) Celebrate(count, UIGoldView::kCoins, *Gold);
}

void UISelectView::FreshDiamondShow(int count, bool quiet) {
    Credit(Record().PlayerDiamond, count, *PlayerDiamond, DimAniTween, kQuickCountSeconds);
    if (!quiet) Celebrate(count, UIGoldView::kDiamonds, *PlayerDiamond);
}

void UISelectView::FreshTalentShow() {
    PlayerTalent->SetNumber(Record().PlayerSkill);
    Start(SetTextEffect(PlayerTalent));
}

void UISelectView::WriteAmounts() const {
    Gold->SetNumber(Record().PlayerGold);
    PlayerDiamond->SetNumber(Record().PlayerDiamond);
}

void UISelectView::Credit(int& amount, int count, Text& counter, CountUp& countUp, float seconds) {
    if (count != 0) {
        countUp.tween.Kill();
        countUp.shown = std::exchange(amount, std::max(SaturatingAdd(amount, count), 0));
        countUp.tween = TweenValue(countUp.shown, amount, seconds)
                            .OnUpdate([&] { counter.SetNumber(countUp.shown); })
                            .OnComplete([&] { counter.SetNumber(amount); });
    }
    counter.SetNumber(amount);
}

void UISelectView::Celebrate(int count, int type, Text& counter) {
    UIManager::Instance().ShowUI("GoldView").Require<UIGoldView>().StartEffect(count, type);
    Start(SetTextEffect(counter));
}

Routine UISelectView::SetTextEffect(Ref<Text> text) {
    co_await Seconds(kPulseDelay);
    // A chain of tweens, so that a stop of the hub's routines cannot leave the counter enlarged.
    const auto scale = [this, text](float end) { return Animate(text).Scale(end, kPulseStepSeconds); };
    const auto pulse = [scale](const std::function<void()>& then) {
        scale(kPulseScale).OnComplete([=] { scale(1).OnComplete(then); });
    };
    pulse([pulse] { pulse([] {}); });
}

void UISelectView::ComputeOldLevel() {
    const int cleared = Record().NowLevel - 1;
    tipsGold = tipsTalent = 0;
    for (int i = 0; i < cleared; ++i) {
        const StageReward& reward = Game().ReadStageRewardList.at(i);
        tipsGold += CoinsFor(Record().LevelMedal.at(i), reward);
        tipsTalent += reward.Skill;
    }
    text_TipsGold->SetNumber(tipsGold);
    text_TipsLevel->SetNumber(cleared);
    text_TipsTalent->SetNumber(tipsTalent);
    btn_TipsGet->onClick.Clear();
    btn_TipsGet->onClick.Add(this, [this] { TipsGet(); });
    NewTipsPage->SetActive(true);
}

void UISelectView::TipsGet() {
    Record().PlayerGold = SaturatingAdd(Record().PlayerGold, tipsGold);
    Record().PlayerSkill = SaturatingAdd(Record().PlayerSkill, tipsTalent);
    FreshCoinsShow(0, false);
    NewTipsPage->SetActive(false);
    Record().OldCoinsAdd = 1;
}

}  // namespace game
