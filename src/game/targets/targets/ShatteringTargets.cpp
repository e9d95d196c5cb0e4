/*
 * Breaks dishes, figures, bottles and glass balls into the child pieces gathered on the first
 * frame. Each AddGrivacy picks its sound, camera and blast and has the pieces go through Shatter,
 * which makes them solid, throws them and parks them after a delay. Where a CanAddPoint flag
 * guards the hit, only the first call breaks the target.
 */
#include "game/targets/targets/ShatteringTargets.h"

#include "engine/physics/Collider.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/level/UIStatusView.h"
#include "game/targets/ShotWatch.h"
#include "game/targets/hits/StateBasic.h"
#include "game/targets/levels/Conveyors.h"

namespace game {
namespace {

// How hard a hit throws the pieces, and how far it reaches for glass.
constexpr float kBlastForce = 10000;
constexpr float kGlassBlastRadius = 200;
constexpr std::string_view kGlassName = "玻璃球";

}  // namespace

// The pieces must be the holder's first children, at indices 0 to count - 1; anything after them
// is left out.
ShatteringTarget::Pool ShatteringTarget::FirstChildren(const SceneObject& holder, int count) {
    Pool pieces;
    for (int i = 0; i < count; ++i) pieces.emplace_back(holder.Child(i));
    return pieces;
}

void ShatteringTarget::Throw(RigidBody& body, const Blast& blast) {
    body.SetGravity(true);
    body.AddExplosionForce(blast.force, blast.center, blast.radius);
}

// Zero means the target's own child, so it is handled without Ancestor; 3 means a child of the
// third ancestor.
SceneObject& ShatteringTarget::CameraAbove(int levels) const {
    return (levels == 0 ? Object() : Object().Ancestor(levels)).Child("Camera");
}

void ShatteringTarget::Shatter(const Pool& pieces, const Blast& blast) {
    for (const Ref<SceneObject>& piece : pieces) {
        MeshCollider& collider = piece->Require<MeshCollider>();
        // A trigger lets bodies pass through, so the collider is made solid and switched on before
        // the piece is thrown.
        collider.isTrigger = false;
        collider.SetEnabled(true);
        Throw(piece->Require<RigidBody>(), blast);
    }
    Start(WaitToCloseCollider(pieces, blast.parkDelay));
}

void ShatteringTarget::ShatterForOwnPoints(const Pool& pieces, SceneObject& camera, AudioType sound,
                                           float radius) {
    // The event that shatters a target can come after the level has been left, when the HUD is gone.
    const Ref<UIStatusView> hud = Hud();
    if (hud) hud->AddScore(kOwnPoints);
    PlaySound(sound);
    if (hud) hud->CloseCamera(camera);
    Shatter(pieces, {.force = kBlastForce, .center = -Object().LocalPosition(), .radius = radius});
}

// The pool is taken by value because the routine outlives the call that started it, and a
// reference could dangle.
Routine ShatteringTarget::WaitToCloseCollider(Pool pieces, float delay) {
    co_await Seconds(delay);
    for (const Ref<SceneObject>& piece : pieces) ParkPiece(*piece);
}

void DishScript::OnFirstFrame() {
    JiaZiCamera = FindCamera();
    DishPool = FirstChildren(Object(), kPieces);
}

SceneObject& DishScript::FindCamera() const {
    // The camera sits at a different height in the tree on different levels; a parent named s4
    // keeps it under a child of its own instead.
    if (IsLevel({35, 36, 68})) return CameraAbove(4);
    if (IsLevel({76})) return CameraAbove(0);
    const SceneObject& parent = Object().Ancestor(1);
    return parent.Name() == "s4" ? parent.Child("架子/Camera") : CameraAbove(3);
}

void DishScript::AddGrivacy() {
    if (!std::exchange(CanAddPoint, false)) return;
    ShatterForOwnPoints(DishPool, *JiaZiCamera, AudioType::Glass1, 225);
    Start(waitToSetParent());
}

// The dish leaves whatever carries it, so that its remains do not ride on.
Routine DishScript::waitToSetParent() {
    co_await ShotEnds();
    if (IsLevel({3})) {
        Object().SetParent(Object().Ancestor(3));
    } else if (thisParent) {
        // Used on other levels, and only if thisParent is set; otherwise the dish stays where it
        // is.
        Object().SetParent(thisParent);
    }
}

void BadPersonScript::OnFirstFrame() {
    camera = CameraAbove(0);
    BadPersonPool = FirstChildren(Object(), kPieces);
}

void BadPersonScript::AddGrivacy() {
    if (!std::exchange(CanAddPoint, false)) return;
    ShatterForOwnPoints(BadPersonPool, *camera, AudioType::Target, 230);
}

void BottleScript::OnFirstFrame() {
    // Levels not listed leave BottleCamera unset here, which is why AddGrivacy tests it.
    if (IsLevel({13, 14, 27})) BottleCamera = CameraAbove(3);
    if (IsLevel({1})) BottleCamera = CameraAbove(4);
    if (IsLevel({21})) BottleCamera = CameraAbove(2);
    BottlePool = FirstChildren(Object(), kPieces);
}

void BottleScript::AddGrivacy() {
    // This stands before the one-shot test, so a later hit on a broken bottle can still bring up
    // the close-up, unless its camera is already active.
    if (const Ref<UIStatusView> hud = Hud(); hud && BottleCamera && !BottleCamera->IsActive())
        hud->CloseCamera(*BottleCamera);
    if (!std::exchange(CanAddPoint, false)) return;
    PlaySound(Random::Value() > 0.5f ? AudioType::Bottle1 : AudioType::Bottle2);
    Shatter(BottlePool, {.force = 5000, .center = Object().LocalPosition(), .radius = 20, .parkDelay = 2});
    if (IsLevel({13})) Object().SetParent(Object().Ancestor(3));
}

void BubbleScript::OnFirstFrame() {
    BubbleCamera = CameraAbove(Game().NowLevel >= 60 ? 2 : 0);
    Bubble = Object().Child(kGlassName);
    BubblePool = FirstChildren(*Bubble, kPieces);
}

void BubbleScript::AddGrivacy() {
    if (!std::exchange(CanAddPoint, false)) return;
    if (const Ref<UIStatusView> hud = Hud()) hud->CloseCamera(*BubbleCamera);
    Shatter(BubblePool, {kBlastForce, Object().LocalPosition(), kGlassBlastRadius});
    PlaySound(AudioType::Glass1);
    if (IsLevel({15})) Start(WaitToCloneNewBubble());
}

Routine BubbleScript::WaitToCloneNewBubble() {
    co_await ShotEnds();
    // The broken ball is hidden before the controller is asked for another.
    Bubble->SetActive(false);
    // A ball that stands alone has nothing to replace it.
    if (const auto run = Object().Ancestor(2).Get<Level15Controller>()) run->CloneBubble();
}

void BulbScript::OnFirstFrame() {
    BulbCamera = CameraAbove(IsLevel({70, 72, 73}) ? 3 : 0);
    BoLi = Object().Child(kGlassName);
    BulbPool = FirstChildren(*BoLi, kPieces);
    // The filament is optional; without it the reference is not filled and AddGrivacy throws the
    // glass alone.
    if (const Ref<SceneObject> filament = BoLi->Find("Cylinder007"))
        Cylinder007rigidbodies = filament->Get<RigidBody>();
}

void BulbScript::AddGrivacy() {
    if (const Ref<UIStatusView> hud = Hud()) hud->CloseCamera(*BulbCamera);
    const Blast blast{kBlastForce, Object().LocalPosition(), kGlassBlastRadius};
    Shatter(BulbPool, blast);
    // The filament gets the same blast directly, without the collider change or later parking that
    // Shatter gives its pieces.
    if (Cylinder007rigidbodies) Throw(*Cylinder007rigidbodies, blast);
    PlaySound(AudioType::Bulb1);
}

}  // namespace game
