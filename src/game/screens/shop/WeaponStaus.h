#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// "Weapon status": turns one model of the shop's preview while its item is selected.
class WeaponStaus : public Component {
public:
    void SetID(int id, int index);
    void StartRotate();
    // Stops it and puts it back in the row.
    void ExitMove();

    int weaponid = 0;
    // Its place in the row.
    int DicIndex = 0;

private:
    Tween M_Tween;
    Tween slide;
};

}  // namespace game
