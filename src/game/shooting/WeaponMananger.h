#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "game/Game.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class WeaponItem;
class WeaponStaus;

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

// The equipment: what it adds to the shooting, and its models in the shop.
class WeaponMananger {
public:
    // Also sets `CameraSpeed` and `LaGongSpeed` of the game manager.
    static PlayerAddData GetplayerAddData();
    static void TalentBonus(PlayerAddData& playerAddData);
    // Stores the modifiers in the game manager.
    static void PlayerAddDataSetUpReset();
    // Equips the item of a shop cell.
    static void CutWeapon(const WeaponItem& weaponItem);

    // The shop's preview: the models stand in a row, and the camera goes to the one that is shown.

    // Shows that item's model, which is made the first time.
    static void InsatnceWeapon(int id);
    // Stops every model.
    static void ExitWeapon();
    // Forgets the models, which go with their scene.
    static void ClesrWeaponDic() { weaponsatusDic.clear(); }

    static inline std::map<int, Ref<WeaponStaus>> weaponsatusDic;
    // The rig that holds the camera and the models.
    static inline Ref<SceneObject> WeaponShowCon;
    static inline Ref<Camera> WeaponCamera;
    static inline Ref<WeaponStaus> m_WeaponStaus;
};

}  // namespace game
