/*
 * Fills a stage's lobby card with its name for the chosen match type, its numbers and its locked
 * or open look. PvpMananger decides whether the stage is open and supplies the points won there.
 */
#include "game/pvp/lobby/ItemStsus.h"

#include "game/pvp/PvpMananger.h"

namespace game {
namespace {

std::string_view NameOf(const PvpStage& stage, PvpType type) {
    switch (type) {
        case PvpType::TimeLimitPvp: return stage.Name2;
        case PvpType::ClassicPvp: return stage.Name3;
        case PvpType::ShotPvP: return stage.Name1;
        case PvpType::One: break;
    }
    return {};
}

}  // namespace

void ItemStsus::ResetTextShow(const PvpStage& pvPLevelDats, PvpType pvpType) {
    const PvpStage& stage = pvPLevelDats;
    // The buttons are looked up by name just once. PvpSenMessage binds them right after this call
    // and relies on their being set.
    if (!OpenButton) OpenButton = Object().Child("OpenGame");
    if (!AbsButton) AbsButton = Object().Child("Abs");

    const bool isOpen = PvpMananger::Get().GetWaveIsUnk(stage.Num);
    OpenButton->SetActive(isOpen);
    AbsButton->SetActive(isOpen);
    lockimage->Object().SetActive(!isOpen);
    if (isOpen) Mask->Object().SetActive(false);

    nameText->SetText(NameOf(stage, pvpType));
    Vtext->SetNumber(stage.Win);
    Ftext->SetNumber(stage.Lose);
    AwardText->SetNumber(stage.Reward);
    BuyCount->SetNumber(stage.Infee);
    // A fee of 500 shows FREE, while a fee of 600 or more shows -600.
    FreeText->SetText(stage.Infee < kEntryDiscount ? "FREE" : std::to_string(-kEntryDiscount));
    maxAwardCount->SetText(
        fmt::format("{}/{}", PvpMananger::Get().GetWaveObj(stage.Num)->V, stage.Highscore));
}

}  // namespace game
