/*
 * Answers a hit on a target with a burst of smoke at the hit point and, for a figure that is
 * carried, with the reaction of its carrier: on level 17 the figure falls and the next car starts,
 * and a drone is told of the hit. `PrepareSmoke` fills `particle` in the first frame, and
 * `TargetScript::PlayParticle` calls it again if a hit finds that still empty.
 */
#include "game/targets/targets/SmokeTargets.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/level/UIStatusView.h"
#include "game/targets/ShotWatch.h"
#include "game/targets/levels/Shuttles.h"
#include "game/targets/targets/CraftScript.h"

namespace game {
namespace {

constexpr int kCarLevel = 17;
// In the order in which they drive.
constexpr std::array<std::string_view, 4> kCars{"Car", "Car2", "Car3", "Car4"};

}  // namespace

void SmokeTarget::PrepareSmoke() {
    Ref<SceneObject> smoke = Object().Find("射击烟尘");
    if (!smoke) {
        const Ref<SceneObject> original =
            GameManager::AssetRelate::ResourcesLoadCheckNull("Prefabs/Particle/射击烟尘");
        smoke = GameManager::InstantiateSceneObject(Object(), *original);
        smoke->SetActive(false);
        smoke->SetLocalPose({});
    }
    particle = smoke->Require<ParticleSystem>();
}

void TargetScript::OnFirstFrame() {
    if (HasCloseUp()) camera = Object().Child("Camera");
    PrepareSmoke();
}

void TargetScript::PlayParticle(Vec3 pos) {
    if (!particle) PrepareSmoke();
    PlayBurst(pos);
    ps->Object().SetUniformScale(1);
    if (const Ref<UIStatusView> hud = Hud(); hud && Game().RandomNum == 1 && HasCloseUp())
        hud->CloseCamera(*camera);
}

void HumanTargetScript::BeHit(Vec3 localPos) {
    PlaySound(AudioType::Target);
    PlayParticle(localPos);
    if (IsLevel({kCarLevel})) FallAndStartNextCar();
    SceneObject& carrier = Object().Ancestor(1);
    if (carrier.NameContains("无人机")) carrier.Require<CraftScript>().BeHit();
}

void HumanTargetScript::FallAndStartNextCar() {
    const std::string& car = Object().Ancestor(2).Name();
    // The last car returns before the animation, so its figure stays up. A car whose name is not
    // in `kCars` still has its figure fall, but starts no other.
    if (car == kCars.back()) return;
    Animate(Object().Parent()).LocalRotation({0, 0, 90}, 1).SetEase(Ease::InQuart);
    const auto found = std::ranges::find(kCars, car);
    if (found == kCars.end()) return;
    // Counted from 1: "Car2" is found at index 1, so `number` is 2 and car 3 is sent off.
    const int number = static_cast<int>(found - kCars.begin()) + 1;
    Object().Ancestor(3).Require<Level14Controller>().SetCarMove(number + 1);
}

}  // namespace game
