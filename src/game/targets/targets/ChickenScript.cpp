#include "game/targets/targets/ChickenScript.h"

#include "game/screens/level/UIStatusView.h"
#include "game/targets/ShotWatch.h"
#include "game/targets/movers/Spawners.h"
#include "game/targets/movers/WaypointMovers.h"

namespace game {

void ChickenScript::OnFirstFrame() {
    Ani = Object().Require<Animator>();
    camera = Object().Ancestor(1).Child("Camera");
    // Elsewhere the set piece that holds it starts and stops it.
    if (IsLevel({65, 66})) Start(waitToStop());
    if (IsLevel({66})) Ani->SetLayerWeight(Random::Int(0, 2) == 1 ? 2 : 1, 1);
}

Routine ChickenScript::waitToStop() {
    co_await ShotBegins();
    Ani->speed = 0;
    Start(waitToContinue());
}

Routine ChickenScript::waitToContinue() {
    co_await ShotEnds();
    Ani->speed = 1;
    if (!IsDeath) Start(waitToStop());
}

// The hit clip can run on after the level has been left, when there is no HUD to show or score.
void ChickenScript::BeHit() {
    const Ref<UIStatusView> hud = Hud();
    if (hud) hud->CloseCamera(*camera);
    if (std::exchange(IsDeath, true)) {
        if (hud) hud->AddScore(0);
        return;
    }
    Ani->speed = 1;
    Log::Error("鸡被射中了");
    Ani->SetBool("CanDeath", true);
    Start(waitToDestory());
}

// A chicken that came from a spawner makes room for the next; any other stays where it fell.
Routine ChickenScript::waitToDestory() {
    co_await ShotEnds();
    const SceneObject& parent = Object().Ancestor(1);
    const Ref<CloneScript> spawner = parent.Get<CloneScript>();
    if (!spawner) co_return;
    std::erase(spawner->ClonePool, Ref<SceneObject>(Object()));
    parent.Require<WaveMoveScript>().ResetPos();
    Object().Destroy();
}

}  // namespace game
