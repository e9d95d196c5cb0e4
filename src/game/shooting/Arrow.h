#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/data/Data.h"

namespace game {

// What a scenery shot is aimed at. It flies on past the point unless that is solid.
enum SceneryMode { kFarScenery, kOtherScenery, kSolidScenery };

// An arrow, the player's or an NPC's: its flight (Arrow.cpp) and what it makes of a contact
// (ArrowContacts.cpp). Its tip is at its origin.
class Arrow : public Component {
public:
    game::ArrowType GetArrow() const { return ArrowType; }
    void SetGetArrow(game::ArrowType value) { ArrowType = value; }

    // Launches it at a target.
    void Fire22(Vec3 lastPoint);
    // Launches it at scenery.
    void StreightShot(Vec3 hitpoint, Vec3 FireDir, int i);
    void StreightShot(Vec3 FireDir);
    void IeWaitToStartTrail();

    // The three ways to stop: dropping away, sticking, and landing on something solid.
    void ChangeStatus();
    void ChangeStatus2();
    void CollisionChangeStatus();
    void miunsArrowCount() const;
    // The quiver of the shaft.
    void GetTargetRotate();
    void PlayParticle(std::string_view psName);
    // Leaves the cameras that ride it in the scene.
    void SetParent() const;

    void ShowFalseCamera() const;
    void TilaCollisionMannager() const;
    // Stamps `bolt` into the renderer's texture at that texture coordinate.
    void SetColor(const MeshRenderer& M_renderer, Vec2 hit) const;
    // A flight that steers towards its point, in place of the straight one.
    void OnStart(Vec3 point, float time);
    void MoveRatrtate(Vec3 lastPoint, float time);
    void Move();

    game::ArrowType ArrowType = ArrowType::One;
    Ref<TrailRenderer> Trail;
    // Its first child carries the arrow's own effect.
    Ref<SceneObject> item;
    Ref<ParticleSystem> FlameEffects, particle, hitEffects;
    Ref<Camera> m_Camera;
    // Left where it lands in the scenery: the mark of where it went in. Inactive, as content gives it.
    Ref<SceneObject> scuff;
    TexturePtr bolt;
    float Power = 15000;
    // It is in flight.
    bool _isFiring = false;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerContact(Collider& other) override;
    void OnSolidContact(const Collision& collision) override;

private:
    void Dress();
    Tween FlyTo(Vec3 point);
    void FlyOn();
    void Burn();
    void FadeTrail(float seconds);
    void Quiver(Vec3 rest, std::size_t step);
    RigidBody& Body() const { return Object().Require<RigidBody>(); }
    void DisableCollider() const;
    Routine waitToCloseObj();
    static Routine WaitToClosePs(Ref<ParticleSystem> copy);
    static Routine waitToDes(Ref<SceneObject> go, float time);
    void LeaveNpcCameras() const;

    void Touch(const Collider& collider);
    void EndTurn();
    void HitCrate();
    void HitUnnamed(const Collider& collider);
    void HitNamed(const SceneObject& other, Data& data);
    void Stick();
    void DropAway(Data& data, int grade);
    void LandAsMiss();
    void ReportMiss(int score = 0) const;
    void BounceOffMetal(const SceneObject& other);
    void StickInSoil();
    void LeaveScuff(const Collision& collision) const;

    // It may still score.
    bool CanAddPoint = false;
    // It spins.
    bool HaveShooting = false;
    bool FlyWithForce = false;
    Vec3 ShotDirection;
    Vec3 StopVector3;
    Tween m_t;
    int rotateAngle = 0;
    bool isShot = true;
    // Its hits are still handed to the hub.
    bool CanDotwice = true;
    // It has touched a named target, so solid things no longer count.
    bool isopen = false;
    // Of its first solid contact.
    std::string tag;
    // Its shot in a race or classic match has been reported.
    bool ClassicAddscore = false;
    Ref<ParticleSystem> ps;
    Ref<ParticleSystem> ArrowEffects;
};

}  // namespace game
