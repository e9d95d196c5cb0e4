/*
 * Decides the match held in PvpMananger and pays it out once. SettleMatch takes the verdict from
 * OutcomeOfMatch, leaves a win or a loss to its own helper, and settles a draw with half the
 * prize. The payout comes first, then the log entry, then the report of the player's score to the
 * tasks.
 */
#include "game/pvp/result/Settlement.h"

#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/flow/TaskMananger.h"
#include "game/pvp/PvpMananger.h"

namespace game {
namespace {

// Saturates at the top and stops at zero: 20 points with a change of -30 give 0, not -10.
int Changed(int cupPoints, int change) {
    return std::max(SaturatingAdd(cupPoints, change), 0);
}

void ChangeStreak(int change) {
    SaveData::SetSaveVictoryData(SaturatingAdd(SaveData::SaveVictoryData(), change));
}

void SettleWin(PvpMananger& match) {
    const PvpStage& stage = match.PvpStage;
    TaskMananger::ConditionOfGame(match.PlyerPvpShotScore - match.NpcShotScore);
    ChangeStreak(1);
    // Stage progress and the player's cup points depend on this check, while the prize below is
    // paid for every win.
    if (match.GetLevelScoreStaus()) {
        match.SetWaveScoreData();
        Game().SetPlayerScore1(Changed(Game().PlayerScore1(), stage.Win));
    }
    GameManager::SetGetPlayerGold1(stage.Reward);
    match.SetNpcScore(Changed(match.NpcData.Score, stage.Lose));
}

void SettleLoss(PvpMananger& match) {
    ChangeStreak(-1);
    // Lose is added just as Win is, so a deduction has to be stored as a negative number.
    Game().SetPlayerScore1(Changed(Game().PlayerScore1(), match.PvpStage.Lose));
    match.SetNpcScore(Changed(match.NpcData.Score, match.PvpStage.Win));
}

void LogOutcome(const PvpStage& stage, MatchOutcome outcome) {
    // "Ping" is a draw.
    constexpr const char* kOutcomes[] = {"Win", "Lose", "Ping"};
    const GamePattern pattern = Game().GamePattern;
    const char* type = pattern == GamePattern::Pvp       ? "Timing"
                       : pattern == GamePattern::PvpRace ? "Race"
                                                         : "Classic";
    // The outcome's value is the index, so kOutcomes must keep the order of MatchOutcome.
    Game().LogPvpEvent(fmt::format("{} PVP {} {}", stage.Name1, type, kOutcomes[static_cast<int>(outcome)]));
}

}  // namespace

MatchOutcome OutcomeOfMatch() {
    const PvpMananger& match = PvpMananger::Get();
    if (match.PlyerPvpShotScore == match.NpcShotScore) return MatchOutcome::Draw;
    return match.PlyerPvpShotScore > match.NpcShotScore ? MatchOutcome::Win : MatchOutcome::Loss;
}

void SettleMatch() {
    PvpMananger& match = PvpMananger::Get();
    if (!FirstTime(match.isSettled)) return;

    const MatchOutcome outcome = OutcomeOfMatch();
    switch (outcome) {
        case MatchOutcome::Win: SettleWin(match); break;
        case MatchOutcome::Loss: SettleLoss(match); break;
        case MatchOutcome::Draw: GameManager::SetGetPlayerGold1(match.PvpStage.Reward / 2); break;
    }
    LogOutcome(match.PvpStage, outcome);
    TaskMananger::GameOverTaskSet(match.PlyerPvpShotScore);
}

}  // namespace game
