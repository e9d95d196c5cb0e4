#pragma once

#include "game/Game.h"

namespace game {

// What the equipment and the talents add to the player's shooting.
struct PlayerAddData {
    // Draw speed, in percent above normal.
    float ArcoSpeed = 0;
    // In percent.
    float ResistWindPower = 0;
    // Draw weight.
    float ShotSpeed = 0;
    // Sight distance.
    int GunSightDir = 0;
};

class WeaponMananger {
public:
    // Also sets `CameraSpeed` and `LaGongSpeed` of the game manager.
    static PlayerAddData GetplayerAddData();
    static void TalentBonus(PlayerAddData& playerAddData);
    // Stores the modifiers in the game manager.
    static void PlayerAddDataSetUpReset();
};

}  // namespace game
