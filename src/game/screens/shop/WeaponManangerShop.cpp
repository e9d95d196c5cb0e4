/*
 * Keeps the preview models of the shop in one row and moves a camera to the selected one. A model
 * is made when its item is first selected and stays in weaponsatusDic for later.
 */
#include "engine/render/Camera.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/shop/WeaponItem.h"
#include "game/screens/shop/WeaponStaus.h"

namespace game {
namespace {

constexpr Vec3 kFirstModel{0, 5.8f, 0};
constexpr Vec3 kFirstCamera{7, 0, -54.6f};
constexpr float kModelSpacing = 160;

Vec3 InSlot(Vec3 first, int slot) {
    // Model and camera use the same step, so their offset is constant: slot 2 is 320 units along
    // from slot 0 for both.
    return first + kRight * (slot * kModelSpacing);
}

WeaponStaus& MakeModel(int id, int slot, SceneObject& rig) {
    SceneObject& model = Instantiate(fmt::format("Weapon/{}", id), rig);
    model.SetLocalPose(InSlot(kFirstModel, slot));
    auto& status = model.Require<WeaponStaus>();
    status.SetID(id, slot);
    return status;
}

}  // namespace

void WeaponMananger::CutWeapon(const WeaponItem& weaponItem) {
    weaponItem.Bow ? Game().SetBowID(weaponItem.This_id) : Game().SetArrowID(weaponItem.This_id);
    PlayerAddDataSetUpReset();
}

void WeaponMananger::InsatnceWeapon(int id) {
    if (m_WeaponStaus) m_WeaponStaus->ExitMove();
    if (!WeaponShowCon) {
        WeaponShowCon = Instantiate("Weapon/WeaponCon");
        WeaponCamera = WeaponShowCon->Child("WeaponCamera").Require<Camera>();
    }
    // The number of models so far is the next free slot. Removing a single entry would make a
    // later model share a slot with an existing one.
    if (!weaponsatusDic.contains(id))
        weaponsatusDic.emplace(id, MakeModel(id, std::ssize(weaponsatusDic), *WeaponShowCon));
    m_WeaponStaus = weaponsatusDic.at(id);
    m_WeaponStaus->StartRotate();
    WeaponCamera->Object().SetLocalPosition(InSlot(kFirstCamera, m_WeaponStaus->DicIndex));
}

void WeaponMananger::ExitWeapon() {
    for (const auto& [id, model] : weaponsatusDic) {
        // At the end of a scene the models may have gone before the shop.
        if (model) model->ExitMove();
    }
}

}  // namespace game
