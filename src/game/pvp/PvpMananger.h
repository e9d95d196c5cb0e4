#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/core/Enumerations.h"
#include "game/foundation/save/SaveData.h"

namespace game {

// The PvP state of the whole run: the match being played, the stages' progress and the NPC ranking.
class PvpMananger : public Component {
public:
    static PvpMananger& Get();

    // The match

    // "Reset score": a new match begins.
    void ResetSore();
    void DataInitialize() { ResetSore(); }

    // The stage played last in this run; its `Num` is 0 before the first match.
    game::PvpStage PvpStage;
    // A copy, since sorting moves the ranking's entries. `SetNpcScore` keeps the two in step.
    RankPerson NpcData;
    // The two running scores.
    int PlyerPvpShotScore = 0;
    int NpcShotScore = 0;
    // The match has been paid out.
    bool isSettled = false;
    // The type last chosen in the lobby.
    game::PvpType PvpType = PvpType::TimeLimitPvp;
    // The player comes from a result, so the hub reopens the lobby.
    bool PvpReset = false;

    // The ranking, which is the player record's own list

    static std::vector<RankPerson>& ReadRankPersonList() { return Record().SaveRankPersonList; }
    // "Rank reset": sorts by cup points, highest first, and numbers the entries from 1.
    static void RnakRenset();
    // An opponent near the given cup points, or any one when all have more.
    static RankPerson GetPvPNpc(int playersoree);
    // Sets the opponent's cup points, here and in the ranking.
    void SetNpcScore(int score);

    // The stages ("waves"), by their `Num`

    void LoadWaveData();
    void SetWaveData(int index, int AwaredCount) { Progress(index).V += AwaredCount; }
    // Counts a win on the current stage, up to its cap.
    void SetWaveScoreData();
    void SetunlockLevel(int index, bool ISopen) { Progress(index).Isopen = ISopen; }
    // Whether cup points can still be won on the current stage.
    bool GetLevelScoreStaus() { return Progress(PvpStage.Num).V < PvpStage.Highscore; }
    // "Is unlocked". Enough cup points open the stage here, for good.
    bool GetWaveIsUnk(int index);
    // The cup points that open the stage.
    int GetWaveIsUnk(int index, bool trueOrfa);
    // These two see only what has been loaded: a stage's progress, and the highest open stage.
    const PvPLevelDats* GetWaveObj(int index) const;
    int GetWaveData() const;

    void OnCreate() override;

private:
    PvPLevelDats& Progress(int index);

    static inline Ref<PvpMananger> _instance;

    // The player record's own map, once loaded.
    std::map<int, PvPLevelDats>* WaveData = nullptr;
    const std::vector<game::PvpStage>* pvpStages = nullptr;
};

}  // namespace game
