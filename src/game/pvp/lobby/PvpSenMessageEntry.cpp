// From a card's entry buttons, through the matchmaking, to the loading scene.

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/flow/TaskMananger.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/pvp/Contenders.h"
#include "game/pvp/PvpMananger.h"
#include "game/pvp/lobby/PvpSenMessage.h"

namespace game {
namespace {

constexpr int kFullFee = 1;
constexpr int kDiscountedFee = 0;
constexpr float kMatchingSoundPeriod = 0.3f;

// Anything but kFullFee gets the discount, which stops at zero: with a discount of 100, a fee of
// 250 becomes 150 and a fee of 60 becomes 0.
int FeeOf(const PvpStage& stage, int kind) {
    return kind == kFullFee ? stage.Infee : std::max(stage.Infee - kEntryDiscount, 0);
}

// Tells the player when not.
bool CanAfford(int fee) {
    const bool isEnough = fee == 0 || GameManager::SetGetPlayerGold1() >= fee;
    if (!isEnough) Toast("MONEY ARE NOT ENOUGH");
    return isEnough;
}

}  // namespace

// Restores what a matchmaking uses up, since its tweens write into MaxGrld and delayTiem
// themselves. Without this call before VSShow, the next pool would start at the old prize and the
// pause before the counts would be gone.
void PvpSenMessage::Parameterinsatcen() {
    changeTime = 0.7f;
    MaxGrld = 0;
    time = 0.1f;
    delayTiem = 0.6f;
}

void PvpSenMessage::EnterPaid(const PvpStage& stage) {
    if (!Record().PvpLevelHint) ClosePanelDataSet(PvpHintType::LevelClose);
    Parameterinsatcen();
    PvpMananger& pvp = PvpMananger::Get();
    if (!pvp.GetWaveIsUnk(stage.Num))
        return Toast(fmt::format("{} SCORES UNLOCK ", pvp.GetWaveIsUnk(stage.Num, true)));
    if (CanAfford(FeeOf(stage, kFullFee))) VSShow(stage, kFullFee);
}

void PvpSenMessage::EnterDiscounted(const PvpStage& stage) {
    Parameterinsatcen();
    if (!PvpMananger::Get().GetWaveIsUnk(stage.Num)) return Toast("PLEASE UNLOCK");
    if (!CanAfford(FeeOf(stage, kDiscountedFee))) return;
    // Drops a request that is still waiting, along with any other routine of this component.
    StopAllRoutines();
    Start(waitToOpenPvp(stage));
}

// The discount is granted without a video.
Routine PvpSenMessage::waitToOpenPvp(PvpStage pvpStage) {
    // The stage came in by value, so the coroutine keeps its own copy across the wait. The flag is
    // raised first, so the condition holds as soon as it is tested.
    Game().PvpAds = true;
    co_await Until([] { return Game().PvpAds; });
    VSShow(pvpStage, kDiscountedFee);
    Game().PvpAds = false;
}

// Leaves the stage and the opponent in PvpMananger, where the settlement and PvPClickMove read
// them later. No gold moves yet; the fee is handed from step to step until CountStakes.
void PvpSenMessage::VSShow(const PvpStage& pvpStage, int a) {
    // A lobby on its way out would start the match unseen.
    if (isClosing) return;
    VSPanel->SetActive(true);
    VSPanel->MoveToLastSibling();
    ShowPlayerSide(pvpStage);

    PvpMananger& pvp = PvpMananger::Get();
    pvp.PvpStage = pvpStage;
    pvp.NpcData = PvpMananger::GetPvPNpc(Game().PlayerScore1());
    // An abandoned matchmaking has cleared it.
    TaskMananger::PvpType1 = m_PvpType;
    GorldCount = pvpStage.Infee;
    RollToOpponent(FeeOf(pvpStage, a));
}

void PvpSenMessage::ShowPlayerSide(const PvpStage& stage) const {
    const RankPerson player = PlayerEntry();
    PlayerName->SetText(player.Name);
    playerIcon->sprite = PortraitNamed(player.NpcIcon);
    playerScore->SetNumber(Record().PvpMaxScore);
    PlyerAwared->SetNumber(stage.Reward / 2);
    NpcAwared->SetNumber(stage.Reward / 2);
    for (const Ref<Text>& unknown : {MaxAwared, NpcScore, NpcName}) unknown->SetText("");
}

void PvpSenMessage::RollToOpponent(int fee) {
    SceneObject& strip = rect->Object();
    // The opponent is already chosen, and the portrait goes onto the cell where the strip will
    // stop before it starts to move.
    const int cell = Random::Int(strip.ChildCount() - 2, strip.ChildCount());
    if (const Ref<SceneObject> face = cell >= 0 ? strip.Child(cell).Find("PIcon") : nullptr) {
        if (const Ref<Image> image = face->Get<Image>())
            image->sprite = PortraitNamed(PvpMananger::Get().NpcData.NpcIcon);
    }

    AudioManager::Instance().AudioPlay(AudioType::PiPei, true, kMatchingSoundPeriod);
    const auto cells = static_cast<float>(cell);
    const float cellWidth = strip.Child(0).Require<RectLayout>().Width();
    strip.SetLocalY(0);
    // The duration grows with the distance, so the speed stays the same: stopping at cell 20 with
    // time at 0.1 takes 2 seconds. The first cell's width serves as the step in y.
    vstween = Animate(strip).LocalY(cellWidth * cells, time * cells).SetEase(Ease::Linear);
    vstween.OnComplete([this, fee] { RevealOpponent(fee); });
}

void PvpSenMessage::RevealOpponent(int fee) {
    AudioManager::Instance().StopMusicPlay();
    const RankPerson& opponent = PvpMananger::Get().NpcData;
    NpcName->SetText(opponent.Name);
    NpcScore->SetNumber(opponent.Score);
    // Serves as a timer. It takes the place of the finished roll in vstween, so AbandonMatchmaking
    // can kill whichever step is running.
    vstween = TweenValue(delayTiem, 0, delayTiem).SetEase(Ease::Linear);
    vstween.OnComplete([this, fee] { CountStakes(fee); });
}

void PvpSenMessage::CountStakes(int fee) {
    const PvpStage& stage = PvpMananger::Get().PvpStage;
    Start("GorldReset", GorldReset());
    poolTween = TweenValue(MaxGrld, stage.Reward, changeTime).SetEase(Ease::Linear);
    poolTween.OnComplete([this] { MaxAwared->SetNumber(MaxGrld); });
    // The fee is taken when this count ends, so a matchmaking abandoned earlier costs nothing.
    // GorldReset stops before the final zeros are written.
    vstween = TweenValue(GorldCount, 0, changeTime).SetEase(Ease::Linear).OnComplete([this, &stage, fee] {
        Stop("GorldReset");
        PlyerAwared->SetNumber(0);
        NpcAwared->SetNumber(0);
        CutScene(stage.LevelPrefab);
        GameManager::SetGetPlayerGold1(-fee);
    });
}

// Prints the values that the two tweens are changing, once a frame. It has no end of its own and
// must be stopped by the name it was started under.
Routine PvpSenMessage::GorldReset() {
    for (;;) {
        MaxAwared->SetNumber(MaxGrld);
        PlyerAwared->SetNumber(GorldCount);
        NpcAwared->SetNumber(GorldCount);
        co_await NextFrame();
    }
}

void PvpSenMessage::CutScene(std::string_view levelname) {
    Game().PvPLevelName = levelname;
    Game().LoadScene("LoadScene");
}

// Killing vstween breaks the chain before CountStakes can load the scene or charge the fee.
void PvpSenMessage::AbandonMatchmaking() {
    TaskMananger::PvpType1 = PvpType::One;
    VSPanel->SetActive(false);
    vstween.Kill();
    AudioManager::Instance().StopMusicPlay();
    // Left running, the counts would write into the next matchmaking.
    poolTween.Kill();
    Stop("GorldReset");
}

}  // namespace game
