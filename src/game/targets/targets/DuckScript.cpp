/*
 * Runs a duck from three routines: one chains idle clips, and two take turns to stop the clip when
 * a shot begins and play it again when the shot ends. A hit breaks the chain and plays the death
 * clip.
 */
#include "game/targets/targets/DuckScript.h"

#include "game/screens/level/UIStatusView.h"
#include "game/targets/ShotWatch.h"

namespace game {
namespace {

constexpr std::string_view kIdleRoutine = "WaitToPlayIdle2";

}  // namespace

void DuckScript::OnFirstFrame() {
    camera = Object().Ancestor(1).Child("Camera");
    // Elsewhere the set piece that holds it starts and stops it.
    if (!IsLevel({13, 66})) return;
    PlayRandomAni();
    Start(waitToStop());
}

void DuckScript::PlayRandomAni() {
    num = Random::Int(1, 4);
    ani->SetClip(fmt::format("idle{}", num));
    ani->Current().speed = num == 1 ? 1 : 0.5f;
    ani->Play();
    Start(kIdleRoutine, WaitToPlayIdle2());
}

Routine DuckScript::WaitToPlayIdle2() {
    // A shot stops the clip too, so the clip's end alone would start a new idle in mid-shot.
    co_await Until([this] { return !ani->IsPlaying() && !IsShotRunning(); });
    PlayRandomAni();
}

Routine DuckScript::waitToStop() {
    co_await ShotBegins();
    ani->Stop();
    Start(waitToContinue());
}

Routine DuckScript::waitToContinue() {
    co_await ShotEnds();
    // The death clip is left running, and no further shot is watched.
    if (isDeath) co_return;
    ani->Play();
    Start(waitToStop());
}

void DuckScript::BeHit() {
    if (const Ref<UIStatusView> hud = Hud()) hud->CloseCamera(*camera);
    if (std::exchange(isDeath, true)) return;
    // Otherwise the waiting routine could later replace the death clip with an idle.
    Stop(kIdleRoutine);
    ani->SetClip("groundedDeath");
    ani->Play();
}

}  // namespace game
