/*
 * Three routines share one Animation: the draw, the release and the cancel. CanShot and CanShou
 * keep a draw or a release from starting twice, and IsShoting tells the bow's controller to ignore
 * touches until BecomeIdle clears it. Every release and every cancel ends there.
 */
#include "game/shooting/CharacterControl.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/shooting/ArcherClips.h"
#include "game/targets/movers/TweenMananger.h"

namespace game {
namespace {}  // namespace

void CharacterControl::OnEnable() {
    TweenMananger::InstanceThis();
}

void CharacterControl::OnFirstFrame() {
    ani = Object().Require<Animation>();
    CanShot = CanShou = true;
    thispos = Object().LocalPosition();
    totalTime = ani->Current().clip->Length();
}

void CharacterControl::OnDestroy() {
    TweenMananger::RemoveAll();
}

void CharacterControl::LaGongDengDai() {
    if (CanShot) Start("StartPlayAni", StartPlayAni());
}

void CharacterControl::NextStep() {
    if (!CanShou) return;
    Start("StopPlayAni", StopPlayAni());
    Game().IsShoting = true;
}

void CharacterControl::CancelBack() {
    // CanShot is false once a draw has begun, so without one there is nothing to play back.
    if (!CanShot) OnClickCancel();
}

void CharacterControl::OnClickCancel() {
    Start("IeCancelBack", IeCancelBack());
    Game().IsShoting = true;
}

Routine CharacterControl::StartPlayAni() {
    ani->StateOf(kDrawClip).time = 0;
    CanShot = false;
    Play(kDrawClip, Game().LaGongSpeed * 0.75f);
    co_await Until([this] { return ani->HasReached(kDrawClip, 0.02f); });
    // Sounds once per draw; the flag returns only when a release ends or a cancel begins.
    if (std::exchange(canPlayaudio, false)) PlaySound(AudioType::LaGong);
    co_await Until([this] { return ani->StateOf(kDrawClip).time == 0; });
    // So that a cancel plays back from the full draw.
    ani->StateOf(kDrawClip).time = ani->StateOf(kDrawClip).clip->Length();
}

Routine CharacterControl::StopPlayAni() {
    CanShot = CanShou = false;
    Play(kReleaseClip, 1);
    // Input comes back at 95 percent of the clip, without waiting for its last frames.
    co_await Until([this] { return ani->HasReached(kReleaseClip, 0.95f); });
    canPlayaudio = CanShou = true;
    BecomeIdle();
}

Routine CharacterControl::IeCancelBack() {
    // The draw routine also waits for time 0. Left running, it would take the end of the backward
    // play for the end of the draw and throw the clip to its last frame.
    Stop("StartPlayAni");
    Play(kDrawClip, -2);
    canPlayaudio = true;
    co_await Until([this] { return ani->StateOf(kDrawClip).time <= 0; });
    BecomeIdle();
}

void CharacterControl::Play(std::string_view clip, float speed) const {
    // The clip goes first, because the speed is set on whichever clip is current.
    ani->SetClip(clip);
    ani->Current().speed = speed;
    ani->Play();
}

void CharacterControl::BecomeIdle() {
    CanShot = true;
    Game().IsShoting = false;
    // Ends slow motion, but not a pause that began in the clip's last frame.
    if (!Game().isPause) Time::SetScale(1);
}

}  // namespace game
