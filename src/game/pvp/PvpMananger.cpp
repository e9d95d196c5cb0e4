/*
 * Holds the scores of the match, ranks the NPCs and tracks the progress of the stages. Ranking and
 * progress are changed in place in the player record, the progress through a pointer taken on
 * first use. Picking an opponent relies on the ranking being sorted and numbered, so RnakRenset
 * has to follow changes of score.
 */
#include "game/pvp/PvpMananger.h"

#include "engine/core/Random.h"
#include "game/foundation/flow/GameManager.h"

namespace game {

PvpMananger& PvpMananger::Get() {
    return OnDemand(_instance, "PvpMananger");
}

void PvpMananger::OnCreate() {
    Object().KeepAcrossLoads();
    pvpStages = &Game().ReadPvpStageList;
}

void PvpMananger::ResetSore() {
    PlyerPvpShotScore = NpcShotScore = 0;
    isSettled = false;
}

void PvpMananger::RnakRenset() {
    // Entries with equal points keep their earlier order.
    std::ranges::stable_sort(ReadRankPersonList(), std::greater(), &RankPerson::Score);
    int place = 0;
    for (RankPerson& person : ReadRankPersonList()) person.Num = ++place;
}

RankPerson PvpMananger::GetPvPNpc(int playersoree) {
    const std::vector<RankPerson>& ranking = ReadRankPersonList();
    const int count = static_cast<int>(ranking.size());
    const auto peer = std::ranges::find_if(ranking, [&](auto& npc) { return npc.Score <= playersoree; });
    if (peer == ranking.end()) return ranking.at(Random::Int(0, count));

    // That entry, or the one ranked just below it.
    const int lower = std::clamp(peer->Num - 1, 0, count - 1);
    // Num counts from 1 and indices from 0, and the upper bound is left out of the draw. In a list
    // of 20, a peer with Num 5 gives the range 4 to 6, so index 4 or 5.
    const int upper = std::clamp(peer->Num + 1, 0, count - 1);
    return ranking.at(Random::Int(lower, upper));
}

void PvpMananger::SetNpcScore(int score) {
    NpcData.Score = score;
    // The ranking entry is matched by name and keeps its old place and Num until the next sort.
    if (RankPerson* ranked = FindRow(ReadRankPersonList(), &RankPerson::Name, NpcData.Name)) {
        ranked->Score = score;
    }
}

void PvpMananger::LoadWaveData() {
    if (!WaveData) WaveData = &Record().WaveAwardCount;
}

PvPLevelDats& PvpMananger::Progress(int index) {
    LoadWaveData();
    const auto found = WaveData->find(index);
    if (found == WaveData->end()) throw Fault("The player record has no PvP stage {}", index);
    return found->second;
}

void PvpMananger::SetWaveScoreData() {
    int& won = Progress(PvpStage.Num).V;
    // With 95 won, 10 for a win and a cap of 100, the result is 100.
    won = std::min(won + PvpStage.Win, PvpStage.Highscore);
}

bool PvpMananger::GetWaveIsUnk(int index) {
    const game::PvpStage* stage = FindRow(*pvpStages, &game::PvpStage::Num, index);
    // Nothing here closes a stage again, so one opened earlier stays open even if the score drops
    // below Unlock.
    if (stage && Game().PlayerScore1() >= stage->Unlock) SetunlockLevel(index, true);
    return Progress(index).Isopen;
}

int PvpMananger::GetWaveIsUnk(int index, bool /*trueOrfa*/) {
    LoadWaveData();
    const game::PvpStage* stage = FindRow(*pvpStages, &game::PvpStage::Num, index);
    return stage ? stage->Unlock : 0;
}

const PvPLevelDats* PvpMananger::GetWaveObj(int index) const {
    return WaveData && WaveData->contains(index) ? &WaveData->at(index) : nullptr;
}

int PvpMananger::GetWaveData() const {
    if (!WaveData) return 0;
    int highest = 0;
    for (const auto& [num, progress] : *WaveData) {
        // The map runs in rising order of its keys, so the last open stage met is the highest,
        // even with closed ones between.
        if (progress.Isopen) highest = num;
    }
    return highest;
}

}  // namespace game
