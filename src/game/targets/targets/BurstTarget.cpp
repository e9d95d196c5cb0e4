/*
 * Plays a fresh copy of the template effect for each hit and destroys it three seconds later, so
 * the template itself stays reusable.
 */
#include "game/targets/targets/BurstTarget.h"

namespace game {
namespace {

constexpr float kBurstSeconds = 3;

}  // namespace

void BurstTarget::TakeBurst(std::string_view childName) {
    particle = Object().Child(childName).Require<ParticleSystem>();
}

void BurstTarget::PlayBurst(Vec3 localPosition) {
    SceneObject& copy = Instantiate(particle->Object(), particle->Object().Parent());
    copy.SetLocalPosition(localPosition);
    copy.SetActive(true);
    ps = copy.Require<ParticleSystem>();
    ps->Play();
    Start(WaitToClosePs(copy));
}

Routine BurstTarget::WaitToClosePs(Ref<SceneObject> copy) {
    co_await Seconds(kBurstSeconds);
    // If the copy was destroyed or hidden meanwhile, OnBurstOver is not called.
    if (!copy || !copy->IsActive()) co_return;
    copy->Destroy();
    OnBurstOver();
}

}  // namespace game
