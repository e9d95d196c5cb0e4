/*
 * Runs the result page as a chain of tweens, in which the completion of one step starts the next.
 * The match is settled first; then the board flips in, both scores count up and the prize moves to
 * the winner. After a win the rank window opens, and closing it starts the opponent's countdown
 * for a rematch. One routine prints the two running numbers to whichever texts are set at the
 * time, so it is stopped and started again when the texts change.
 */
#include "game/pvp/result/UIPvpSettlePanel.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/pvp/Contenders.h"
#include "game/pvp/PvpMananger.h"
#include "game/pvp/result/Settlement.h"

namespace game {
namespace {

constexpr Vec3 kBoardEdgeOn{90, 0, 0};
constexpr float kShortestStay = 4;
constexpr float kLongestStay = 10;
constexpr Color kGoneGrey = Rgb(0x727272);

}  // namespace

void UIPvpSettlePanel::OnFirstFrame() {
    if (!Game().IsPvp()) return CommonPanel->SetActive(true);
    pvpPanel->SetActive(true);
    SetTextShow();
    ButtonAddEvent();
    AudioManager::Instance().ChangeBgm(AudioType::PiPeiJieShu, false);
}

void UIPvpSettlePanel::SetTextShow() {
    TextInitialize();
    // Comes before the contenders are shown, so that the cup points on both sides already include
    // this match.
    SettleMatch();
    RawScore = Game().PlayerScore1();
    ShowOutcome();
    ShowContenders();

    // Turned 90 degrees about x, the board is seen edge-on, so it starts out invisible and turns
    // flat.
    Score_BgRotate->SetLocalAngles(kBoardEdgeOn);
    Animate(Score_BgRotate).LocalRotation({}, Score_BgRotateTime).SetEase(Ease::Linear).OnComplete([this] {
        CountScores();
    });
}

void UIPvpSettlePanel::TextInitialize() const {
    playerWaveScore->SetNumber(0);
    NpcWaveScore->SetNumber(0);
    switch (OutcomeOfMatch()) {
        case MatchOutcome::Win: playercrown->SetActive(true); break;
        case MatchOutcome::Loss:
            Npcrcrown->SetActive(true);
            NPCDescribe->SetActive(false);
            break;
        case MatchOutcome::Draw:
            playerAward->SetNumber(0);
            NpcAward->SetNumber(0);
            break;
    }
}

void UIPvpSettlePanel::ShowOutcome() const {
    switch (OutcomeOfMatch()) {
        case MatchOutcome::Win: PlaySound(AudioType::new胜利); break;
        // Inside this class Image means the sprite member, which hides the engine's type of that
        // name.
        case MatchOutcome::Loss: VirtoryImage->sprite = Image; break;
        case MatchOutcome::Draw: VirtoryImage->sprite = dogfall; break;
    }
}

void UIPvpSettlePanel::ShowContenders() const {
    const RankPerson player = PlayerEntry();
    playername->SetText(player.Name);
    playerscore->SetNumber(player.Score);
    playerIcon->sprite = PortraitNamed(player.NpcIcon);

    const PvpMananger& match = PvpMananger::Get();
    npcname->SetText(match.NpcData.Name);
    NpcScore->SetNumber(match.NpcData.Score);
    npcIcon->sprite = PortraitNamed(match.NpcData.NpcIcon);
    consumeScore->SetNumber(match.PvpStage.Infee);
}

void UIPvpSettlePanel::CountScores() {
    const int player = PvpMananger::Get().PlyerPvpShotScore;
    const int npc = PvpMananger::Get().NpcShotScore;
    AddScoreText = playerWaveScore;
    DegressionText = NpcWaveScore;
    AddsScore = DergressScore = 0;
    Start("OnStartTween", OnStartTween());
    // This one first, so that it has ended when the other hands both numbers on to the prize.
    TweenValue(DergressScore, npc, AddScoreTime).SetEase(Ease::Linear);
    TweenValue(AddsScore, player, AddScoreTime).SetEase(Ease::Linear).OnComplete([=, this] {
        // The exact results are written here, as the routine may have printed last before the
        // final step of the count.
        playerWaveScore->SetNumber(player);
        NpcWaveScore->SetNumber(npc);
        ScoreTweenAdd(player > npc);
    });
}

void UIPvpSettlePanel::ScoreTweenAdd(bool CutObj) {
    // Must end before the texts are switched, or two routines would be printing at once.
    Stop("OnStartTween");
    const int prize = PvpMananger::Get().PvpStage.Reward;
    // CutObj is false for a draw too, so this case has to leave before the opponent is taken for
    // the winner.
    if (OutcomeOfMatch() == MatchOutcome::Draw) {
        playerAward->SetNumber(prize / 2);
        NpcAward->SetNumber(prize / 2);
        return;
    }

    AddScoreText = CutObj ? playerAward : NpcAward;
    DegressionText = CutObj ? NpcAward : playerAward;
    // Both shares start at half: with a prize of 200 the winner counts from 100 to 200 and the
    // loser from 100 to 0.
    AddsScore = DergressScore = prize / 2;
    Start("OnStartTween", OnStartTween());
    TweenValue(DergressScore, 0, AddAwardTime);
    TweenValue(AddsScore, prize, AddAwardTime).OnComplete([=, this] {
        AddScoreText->SetNumber(prize);
        DegressionText->SetNumber(0);
        Stop("OnStartTween");
        if (CutObj) OpenRankPanelLater();
    });
}

// Loops without end, so whoever starts it has to stop it by name.
Routine UIPvpSettlePanel::OnStartTween() {
    for (;;) {
        AddScoreText->SetNumber(AddsScore);
        DegressionText->SetNumber(DergressScore);
        co_await NextFrame();
    }
}

void UIPvpSettlePanel::OpenRankPanelLater() {
    // A plain delay. RankShowTime is the value being counted as well as the duration, so it stands
    // at 0 afterwards.
    TweenValue(RankShowTime, 0, RankShowTime).SetEase(Ease::Linear).OnComplete([this] {
        RankPanel->SetActive(true);
        ShowRnkPanel();
    });
}

void UIPvpSettlePanel::OnPress(SceneObject& button, std::function<void()> action) {
    button.Require<Button>().onClick.Add(this, [action = std::move(action)] {
        AudioManager::Instance().AudioPlay(AudioType::Click, false, 0);
        action();
    });
}

void UIPvpSettlePanel::ButtonAddEvent() {
    OnPress(*Close, [] {
        Game().ShowInterstitialAds();
        PvpMananger::Get().PvpReset = true;
        Game().LoadScene("Select");
    });
    // Skips the lobby, so no new stage or opponent is chosen on this way.
    OnPress(*Reset, [] { Game().LoadScene("LoadScene"); });
    OnPress(*RankPanelClose, [this] {
        NpcResetChallengeShow();
        RankPanel->SetActive(false);
    });
}

void UIPvpSettlePanel::NpcResetChallengeShow() {
    NpcDescribeText->SetText(GameDefines::ResetChallenge);
    ResetChallengeTime = Random::Float(kShortestStay, kLongestStay);
    // The random time is both value and duration: 6.5 runs down to 0 in 6.5 seconds. Until then
    // the rematch button keeps its handler.
    TweenValue(ResetChallengeTime, 0, ResetChallengeTime).SetEase(Ease::Linear).OnComplete([this] {
        NpcDescribeText->SetText(GameDefines::NpcLeft);
        auto& rematch = Reset->Require<Button>();
        rematch.Face().SetColor(kGoneGrey);
        rematch.onClick.Clear();
        rematch.isInteractable = false;
    });
}

void UIPvpSettlePanel::PvpDataSave() {
    Game().SavePvpData();
}

}  // namespace game
