/*
 * Adds up what arrow, bow, sight and talents give the player, and derives two timing factors from
 * the totals. Equipment missing from the tables leaves its fields at zero before the talents are
 * added.
 */
#include "game/shooting/WeaponMananger.h"

#include "game/foundation/flow/GameManager.h"

namespace game {
namespace {

// Of what equipment gives; talents go beyond it.
constexpr int kHighestBonus = 90;
constexpr float kQuickestDraw = 0.5f;

}  // namespace

PlayerAddData WeaponMananger::GetplayerAddData() {
    GameManager& game = Game();
    PlayerAddData data;
    if (const ArrowData* arrow = game.GetArrowData(game.ArrowID()))
        data.ResistWindPower = arrow->WithstandWind;
    if (const Bow* bow = game.GetBow(game.BowID())) {
        // A DrawSpeed of 150 gives 50 percent; 200 would give 100 and is cut to 90.
        data.ArcoSpeed = std::min(bow->DrawSpeed - 100, kHighestBonus);
        data.ShotSpeed = bow->Pounds;
    }
    if (const GunSght* sight = game.GetGunSght(game.GunSightID()))
        data.GunSightDir = std::min(sight->Distance, kHighestBonus);
    // Talents come after the caps, but before the two factors that depend on the totals.
    TalentBonus(data);
    // A draw weight of 100 gives 0.75; from 200 on it stays at 0.5.
    game.CameraSpeed = std::max(1 - data.ShotSpeed / 400, kQuickestDraw);
    game.LaGongSpeed = 1 + data.ArcoSpeed * 0.01f;
    return data;
}

void WeaponMananger::TalentBonus(PlayerAddData& playerAddData) {
    const SaveData& record = Record();
    playerAddData.ArcoSpeed += record.Force;
    playerAddData.GunSightDir += record.Sight;
    playerAddData.ResistWindPower += record.Resist;
    playerAddData.ShotSpeed += record.Power;
}

void WeaponMananger::PlayerAddDataSetUpReset() {
    Game().PlayerAddData1 = GetplayerAddData();
}

}  // namespace game
