#pragma once

#include "game/foundation/core/Enumerations.h"
#include "game/foundation/save/SaveData.h"

namespace game {

// The missions. It works on the record's and the game manager's own lists, so nothing is copied back.
class TaskMananger {
public:
    // For any of the level missions, brings all ten up to date.
    static void TaskStatusSet(int m_CurrentTaskID);
    // One shot of the player's.
    static void SpecificMissions(int score);
    // The end of a PvP match, and the margin of a won one.
    static void GameOverTaskSet(int score);
    static void ConditionOfGame(int differScore);

    // The reward of that row of the mission table. `DataSet` also records the claim.
    static const RealTaskReward& GetData(int index);
    static const RealTaskReward& DataSet(int index);
    // Whether one of the first six unclaimed missions is ready.
    static bool GetIsFinish();

    static std::vector<TaskData>& TaskDatas() { return Record().taskDatas; }
    static const std::vector<RealTaskReward>& RealTaskRewards();

    // The type of the match being played.
    static inline PvpType PvpType1 = PvpType::One;
};

}  // namespace game
