/*
 * Fills one row of the rank window from a RankPerson and lets the row glide to another place.
 */
#include "game/pvp/result/RankPrefabDataLaod.h"

#include "game/pvp/Contenders.h"

namespace game {
namespace {

constexpr float kGlideSeconds = 0.8f;

}  // namespace

void RankPrefabDataLaod::SetData(const RankPerson& rankPerson) const {
    // Places up to and including kPlacesWithCup show a cup instead of the number; the hidden text
    // is still written.
    if (rankPerson.Num <= kPlacesWithCup) {
        RankText->Object().SetActive(false);
        SetCup(rankPerson.Num);
    }
    RankText->SetNumber(rankPerson.Num);
    RankName->SetText(rankPerson.Name);
    Score->SetNumber(rankPerson.Score);
    RankIcon->sprite = PortraitNamed(rankPerson.NpcIcon);
}

void RankPrefabDataLaod::SetCup(int i) const {
    RankCup->sprite = CupOf(i);
    RankCup->Object().SetActive(true);
}

void RankPrefabDataLaod::SetPanleMove(Vec3 vector3) {
    Animate().LocalPosition(vector3, kGlideSeconds);
}

}  // namespace game
