// The rank window that follows a win.

#include "game/foundation/flow/GameManager.h"
#include "game/pvp/Contenders.h"
#include "game/pvp/PvpMananger.h"
#include "game/pvp/result/RankPrefabDataLaod.h"
#include "game/pvp/result/UIPvpSettlePanel.h"

namespace game {
namespace {

constexpr int kRows = 5;
constexpr Color kPlayerTint = Rgb(0x737abc);

// Each starts from the other's place, with the climber drawn on top.
void ClimbPast(RankPrefabDataLaod& climber, RankPrefabDataLaod& passed) {
    const Vec3 upper = climber.Object().LocalPosition();
    const Vec3 lower = passed.Object().LocalPosition();
    climber.Object().SetSiblingIndex(passed.Object().SiblingIndex());
    climber.Object().SetLocalPosition(lower);
    passed.Object().SetLocalPosition(upper);
    climber.SetPanleMove(upper);
    passed.SetPanleMove(lower);
}

}  // namespace

void UIPvpSettlePanel::GetRankData() {
    PvpMananger::RnakRenset();
    std::vector<RankPerson>& ranking = PvpMananger::ReadRankPersonList();
    const int points = Game().PlayerScore1();
    const int count = static_cast<int>(ranking.size());
    const auto above =
        static_cast<int>(std::ranges::count_if(ranking, [&](auto& npc) { return npc.Score > points; }));

    // Five NPCs around the player's place. Those below move down one, unless the player only draws level.
    const int first = std::max(std::min(above - kRows / 2, count - kRows), 0);
    const int end = std::min(first + kRows, count);
    if (above < count && ranking[above].Score != points) {
        for (int i = above; i < end; ++i) ++ranking[i].Num;
    }
    rankList.assign(ranking.begin() + first, ranking.begin() + end);
    rankList.insert(rankList.begin() + (above - first), PlayerEntry(above + 1));

    // That is one row too many. At the foot of the ranking the top one goes.
    const bool isAtFoot = above >= count - 1;
    if (std::ssize(rankList) > kRows) rankList.erase(isAtFoot ? rankList.begin() : rankList.end() - 1);
}

void UIPvpSettlePanel::ShowRnkPanel() {
    RankPanel->MoveToLastSibling();
    GetRankData();
    const RankPerson player = PlayerEntry();
    RawScore = player.Score;

    Ref<RankPrefabDataLaod> playerRow, lowerRow;
    for (int k = 0; k < std::ssize(rankList); ++k) {
        const RankPerson& person = rankList[k];
        auto& row = Con->Child(k).Require<RankPrefabDataLaod>();
        row.SetData(person);
        if (!lowerRow && person.Score < RawScore) lowerRow = row;
        if (!playerRow && person.Score == RawScore && person.Name == player.Name) playerRow = row;
    }
    playerRow->Object().Child("Bg").Require<engine::Image>().SetColor(kPlayerTint);
    if (lowerRow) ClimbPast(*playerRow, *lowerRow);
}

}  // namespace game
