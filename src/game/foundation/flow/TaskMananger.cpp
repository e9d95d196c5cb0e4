/*
 * Tracks mission progress and finds the rewards. Shots, match results and winning margins add to a
 * mission's entry in the record once level 10 is unlocked, while the level missions are worked out
 * afresh from the highest unlocked level. `GetIsFinish` compares progress with the table's
 * targets, and `DataSet` marks a claim. Table and record are joined by mission id, so both need
 * the entry; `CompleteLists` provides it at the start-up.
 */
#include "game/foundation/flow/TaskMananger.h"

#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/GameManager.h"

namespace game {
namespace {

// Names without a number run on from 10010, from 10011 for `kTensInDuels` to 10019 for
// `kWideWins`. Moving one changes the ids after it, which must match the mission table.
enum Mission {
    kFirstLevelMission = 10001,
    kLastLevelMission = 10010,
    kTensInDuels,
    kNines,
    kTens,
    kCloseDuelWins,
    kPerfectDuel,
    kPerfectRace,
    kCloseRaceWins,
    kLuckyScore,
    kWideWins,
};

constexpr int kFirstCountingLevel = 10;
constexpr int kShownMissions = 6;
constexpr int kWideMargin = 20;

int& ProgressOf(int id) {
    return RequireRow(TaskMananger::TaskDatas(), &TaskData::TaskID, id).nowProgress;
}

int TargetOf(int id) {
    return RequireRow(Game().taskRewards, &TaskReward::TaskID, id).TaskTarget;
}

void Count(Mission id, int step) {
    if (Record().NowLevel >= kFirstCountingLevel) ProgressOf(id) = SaturatingAdd(ProgressOf(id), step);
}

// Stops at the target: at 28 of 30, a step of 5 gives 30, where `Count` would give 33.
void CountUpToTarget(Mission id, int step) {
    if (Record().NowLevel >= kFirstCountingLevel)
        ProgressOf(id) = std::min(SaturatingAdd(ProgressOf(id), step), TargetOf(id));
}

}  // namespace

void TaskMananger::TaskStatusSet(int m_CurrentTaskID) {
    if (m_CurrentTaskID > kLastLevelMission) return;
    // With level 7 unlocked, six levels are done: a target of 5 shows 5, and a target of 10 shows
    // 6.
    for (int id = kFirstLevelMission; id <= kLastLevelMission; ++id)
        ProgressOf(id) = std::min(TargetOf(id), Record().NowLevel - 1);
}

void TaskMananger::SpecificMissions(int score) {
    if (score == 9) CountUpToTarget(kNines, 1);
    if (score == 10) CountUpToTarget(PvpType1 == PvpType::TimeLimitPvp ? kTensInDuels : kTens, 1);
}

void TaskMananger::GameOverTaskSet(int score) {
    // The step is the score itself, so one such match adds 66 at once, up to the target.
    if (score == 66) CountUpToTarget(kLuckyScore, score);
    if (score == 300 && PvpType1 == PvpType::TimeLimitPvp) CountUpToTarget(kPerfectDuel, score);
    if (score == 300 && PvpType1 == PvpType::ShotPvP) CountUpToTarget(kPerfectRace, score);
}

void TaskMananger::ConditionOfGame(int differScore) {
    // A margin of 25 adds 25 to the wide wins and nothing else. A margin from 1 to 19 adds one
    // close win for the match type, and zero or less adds nothing.
    if (differScore >= kWideMargin) return Count(kWideWins, differScore);
    if (differScore <= 0) return;
    if (PvpType1 == PvpType::TimeLimitPvp) Count(kCloseDuelWins, 1);
    if (PvpType1 == PvpType::ShotPvP) Count(kCloseRaceWins, 1);
}

const RealTaskReward& TaskMananger::GetData(int index) {
    return RequireRow(RealTaskRewards(), &RealTaskReward::ID, Game().taskRewards.at(index).TaskAwaredID);
}

const RealTaskReward& TaskMananger::DataSet(int index) {
    TaskData& mission = RequireRow(TaskDatas(), &TaskData::TaskID, Game().taskRewards.at(index).TaskID);
    mission.isget = mission.isOpen = true;
    Log::Info("Mission {} claimed", mission.TaskID);
    Game().logMissionEvent(mission.TaskID);
    return GetData(index);
}

bool TaskMananger::GetIsFinish() {
    int shown = 0;
    for (const TaskData& mission : TaskDatas()) {
        // One that another build keeps is not this build's to offer.
        if (!FindRow(Game().taskRewards, &TaskReward::TaskID, mission.TaskID)) continue;
        TaskStatusSet(mission.TaskID);
        // `shown` goes up only when both flags are false, so claimed missions use none of the six
        // places. From the seventh unclaimed one on, missions are passed over even if they are
        // complete.
        if (mission.isOpen || mission.isget || ++shown > kShownMissions) continue;
        if (mission.nowProgress >= TargetOf(mission.TaskID)) return true;
    }
    return false;
}

const std::vector<RealTaskReward>& TaskMananger::RealTaskRewards() {
    return Game().ReadrealTaskRewards;
}

}  // namespace game
